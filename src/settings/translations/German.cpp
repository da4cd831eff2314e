/*
 * Supplies the German wording as a map from text key to display text. Nothing is computed or
 * looked up here: the single function lists the entries and hands the finished map to its caller.
 * Some texts are complete, while others carry parts for code elsewhere to deal with: bold tags,
 * line breaks and names in braces such as {count}, {limit} and {name}, which leave here unfilled.
 * A few texts also depend on one another, so rewording one can mean rewording its partner: the
 * hint under "my_levels_empty" quotes the button text „Neue Idee“, which is the value of
 * "create_new".
 */
#include "settings/translations/Translations.h"

namespace translations {

// Builds a new map at every call and returns it by value, so the caller owns it and changing it
// alters no later result. Keys are compared byte by byte: "SAVE" gives "SPEICHERN" and "save"
// gives "Speichern", two separate entries. Odd spellings such as "sxf", "invite_friens" and
// "infvite_friend_to_play" are therefore part of the key, and correcting one here alone would make
// a lookup under the old spelling miss. Equal texts under different keys stay separate as well:
// "next_page" and "resume" both read "Weiter", yet either can be reworded without touching the
// other.
std::map<std::string, std::string> German() {
    // The map sorts by key, so the order of entries here has no effect: "lesson_20" may follow
    // "quit", and iteration meets "lesson_10" before "lesson_2". A key listed twice compiles, but
    // only one of its texts is kept. Neighbouring literals join with nothing between them, so a
    // piece that ends a word needs its closing space, while "5-Sterne-" and "Bewertung" join into
    // one word without it. Quotes inside a text are the German „ and “, which do not end the
    // literal as a plain double quote would. Names in braces must stay untranslated, as they are
    // placeholders and not words to read.
    return {
        {"classic", "Klassische Level"},
        {"time", "Gegen die Uhr"},
        {"players", "Von Spielern für Spieler"},
        {"invite_friens", "FREUNDE\nEINLADEN"},
        {"options", "OPTIONEN"},
        {"best_players", "BESTE\nSPIELER"},
        {"options_small", "Optionen"},
        {"music", "Musik"},
        {"sxf", "Soundeffekte"},
        {"kontrola", "Steuerung"},
        {"select_level", "Level wählen"},
        {"PLAY", "SPIELEN"},
        {"classic_select_level_text",
         "Gefällt dir das Spiel und willst du mehr Level?\nSag es mir mit einer 5-Sterne-"
         "Bewertung.\nDafür baue ich ein neues Level extra für dich!"},
        {"rate_now", "Bewerten!"},
        {"top_100", "TOP 100 SPIELER"},
        {"getting_ranking", "Rangliste wird vom Server geladen"},
        {"connection_error", "Fehler. Prüfe deine Internetverbindung!"},
        {"click_to_change_name", "Hier klicken, um deinen Namen zu ändern!"},
        {"change_name", "Namen ändern"},
        {"change_name_desc", "Max. 20 Zeichen. Nur Buchstaben und Ziffern."},
        {"SAVE", "SPEICHERN"},
        {"your_ideas", "Deine Ideen"},
        {"create_new", "Neue Idee"},
        {"infvite_friend_to_play", "Zeig deine Idee"},
        {"exit", "Zurück"},
        {"delete_level", "Dieses Level löschen?"},
        {"cannot_undone", "das lässt sich nicht rückgängig machen"},
        {"yes", "Ja"},
        {"no", "Nein"},
        {"make_public", "Dieses Level veröffentlichen?"},
        {"make_public_desc",
         "Wenn du das Level später bearbeitest oder änderst, musst du es erneut testen und "
         "veröffentlichen."},
        {"not_tested", "Nicht getestet?"},
        {"not_tested_desc",
         "Du musst dein Level spielen (gelbes SPIELEN-Symbol) und schaffen, um es zu "
         "veröffentlichen"},
        {"send_inv_desc",
         "Achte beim Senden einer Einladung darauf, dass dein Level aktiv ist (blaues "
         "Öffentlich-Symbol). Gib im Nachrichtentext die „Level-ID“ an, damit dein Freund es "
         "schnell findet und spielen kann."},
        {"send", "Senden"},
        {"cancel", "Abbrechen"},
        {"welcome_editor", "Willkommen im Level-Editor"},
        {"editor_p1_1",
         "Hier kannst du eigene Level bauen, die Spieler auf der ganzen Welt spielen können!"},
        {"editor_p1_2", "Jedes Level braucht mindestens 2 Dinge:"},
        {"editor_p1_3", "Spieler"},
        {"editor_p1_4", "Tor"},
        {"next_page", "Weiter"},
        {"editor_p2_1", "Tipp Nr. 1 (von 5)"},
        {"editor_p2_2",
         "Solange dieser Knopf gedrückt ist, kannst du die Kamera bewegen und dein Level ansehen:"},
        {"editor_p2_3", "Mit diesem Werkzeug entfernst du unerwünschte Elemente:"},
        {"editor_p2_4",
         "Wähle einfach ein Element im Menü und zeichne mit dem Finger los. So einfach ist das!"},
        {"prev_page", "Zurück"},
        {"editor_p3_1", "Tipp Nr. 2"},
        {"editor_p3_2", "Diese Wand ist unzerstörbar."},
        {"editor_p3_3",
         "Diese Wand KANN zerstört werden, wenn ein Monster neben ihr ist und ein Stein auf das "
         "Monster fällt."},
        {"editor_p4_1", "Tipp Nr. 3"},
        {"editor_p4_2",
         "Dieses Element verwandelt einen Stein in einen Diamanten, wenn der Stein hindurchfällt. "
         "Das funktioniert auch umgekehrt."},
        {"editor_p4_3",
         "Das ist ein Zaun. Er öffnet sich, sobald eine bestimmte Anzahl Diamanten gesammelt "
         "wurde. Um festzulegen, wie viele Diamanten den Zaun öffnen, klicke im Level auf den "
         "Zaun (mit gewähltem Kamerawerkzeug) und stelle die Anzahl der Diamanten ein."},
        {"editor_p5_1", "Tipp Nr. 4"},
        {"editor_p5_2",
         "Das ist ein Teleporter. Er bringt den Spieler zu einem anderen, zufällig gewählten "
         "Teleporter im Level. Damit er funktioniert, braucht das Level mindestens 2 "
         "Teleporter."},
        {"editor_p5_3",
         "Und das Wichtigste: Jedes Level braucht eine Anzahl Diamanten, die das Tor öffnet. Um "
         "sie festzulegen, klicke auf das Tor (im Level, mit gewähltem Kamerawerkzeug) und "
         "stelle die passende Anzahl Diamanten für dieses Level ein."},
        {"editor_p6_1", "Tipp Nr. 5"},
        {"editor_p6_2",
         "Dieses Monster – wenn ein Stein darauf fällt – explodiert und zerstört einige Elemente "
         "(auch den Spieler)"},
        {"editor_p6_3",
         "Dieses Monster explodiert, wenn ein Stein darauf fällt, und zerstört einige Elemente "
         "(auch den Spieler), aber dafür entstehen Diamanten!"},
        {"editor_p7_1", "Zum Schluss"},
        {"editor_p7_2",
         "Wie in jedem Spiel kann am Anfang alles schwierig und kompliziert wirken. Lass dir Zeit. "
         "Platziere die Elemente im Level, wie du willst, und probiere aus, wie sie funktionieren. "
         "Das alles machst du an einem Ort – auf Knopfdruck.\n\nDu musst nicht das ganze Level auf "
         "einmal bauen. Du kannst jederzeit zurückkehren und Elemente hinzufügen oder entfernen, "
         "wie es dir passt.\n\nWenn du findest, dass das Level fertig ist, kannst du es für alle "
         "Spieler freigeben (das Öffentlich-Symbol in der Liste deiner Level). Du kannst auch "
         "deine Freunde einladen, dein Level zu spielen :)\n\nViel Glück und viel Spaß!"},
        {"close", "Schließen"},
        {"top_ranked", "Am besten bewertet"},
        {"finished_count", "Am häufigsten geschafft"},
        {"latest", "Neueste"},
        {"favourites", "Favoriten"},
        {"create_levels", "Baue eigene Level!"},
        {"checking_internet", "Internetverbindung wird geprüft"},
        {"paused", "Pause"},
        {"restart", "Neustart"},
        {"resume", "Weiter"},
        {"main_menu", "Hauptmenü"},
        {"rate_level", "Bewerte dieses Level!"},
        {"add_rem_fav", "Favorit\nhinzufügen / entfernen"},
        {"game_over", "Spiel vorbei"},
        {"level", "Level"},
        {"score", "Punkte"},
        {"how_many_diamonds", "Wie viele Diamanten öffnen diesen Zaun"},
        {"set", "Festlegen"},
        {"please_wait", "Bitte warten"},
        {"how_many_diamonds_gate", "Wie viele Diamanten öffnen das Tor"},
        {"saving", "Speichern"},
        {"language", "Sprache"},
        {"write_about_translations",
         "Du willst das Spiel in deiner Sprache oder hast Anmerkungen? Schreib mir: "},
        {"new", "Neu"},
        {"internet_req", "Erfordert eine Internetverbindung"},
        {"wait_minute", "Gleich..."},
        {"time_help_diamonds",
         "<b>Sammle alle Diamanten.</b> Jeder bringt so viele Punkte wie die Nummer des Levels."},
        {"time_help_gate",
         "<b>Kein Diamant mehr da: Das Tor öffnet sich.</b> Geh hinein, um zum nächsten, größeren "
         "Spielfeld zu kommen."},
        {"time_help_clock",
         "<b>Schlag die Uhr.</b> Die Zeit, die beim Betreten des Tors übrig ist, kommt zu deinen "
         "Punkten hinzu."},
        {"time_help_bomb",
         "<b>Eine Bombe pro Level.</b> Drück auf den Bomben-Knopf und tippe dann auf einen Stein "
         "oder eine Wand."},
        {"time_help_danger",
         "<b>Vorsicht vor Totenköpfen</b> und vor Steinen, die von oben fallen."},
        {"bomb_ready", "<b>BOMBE BEREIT</b>\nTippe auf einen Stein oder eine Wand"},
        {"copied_to_clipboard", "In die Zwischenablage kopiert:"},
        {"your_time", "Deine Zeit"},
        {"your_best", "DEIN REKORD"},
        {"world_record", "Weltrekord"},
        {"new_world_record", "NEUER WELTREKORD!"},
        {"loading_level", "LEVEL WIRD GELADEN..."},
        {"no_levels_found", "Keine Level gefunden."},
        {"your_best_time", "Deine beste Zeit in diesem Level"},
        {"seconds", "Sekunden"},
        {"no_internet_connection", "keine Internetverbindung"},
        {"time_help_bomb_keys",
         "<b>Eine Bombe pro Level.</b> Drück B (oder den Bomben-Knopf), dann noch einmal B für den "
         "nächsten Stein, oder klick auf einen Stein oder eine Wand."},
        {"bomb_ready_keys",
         "<b>BOMBE BEREIT</b>\nB: der nächste Stein, oder klick auf einen Stein oder eine Wand"},
        {"death_crushed", "Du wurdest zerquetscht."},
        {"death_caught", "Ein Monster hat dich erwischt."},
        {"death_burnt", "Die Lava hat dich verbrannt."},
        {"death_blown_up", "Du wurdest in die Luft gesprengt."},
        {"death_out_of_time", "Die Zeit ist abgelaufen."},
        {"lesson_1",
         "Grab dich durch die Erde, sammle drei Diamanten und geh ins Tor, sobald es sich öffnet."},
        {"lesson_2",
         "Steine fallen, sobald die Erde unter ihnen weggegraben ist: Warte nie direkt unter "
         "einem."},
        {"lesson_3",
         "Steine rollen voneinander, von Ziegeln und von Diamanten ab: Warte, bis sie liegen "
         "bleiben."},
        {"lesson_4",
         "Lauf gegen einen Stein, der auf etwas steht, und du schiebst ihn ein Feld weiter ins "
         "Freie."},
        {"lesson_5", "Das Tor öffnet sich, sobald du sechs Diamanten hast, und acht liegen herum."},
        {"lesson_6",
         "Ein Zaun öffnet sich von selbst, sobald genug Diamanten gesammelt sind; dieser braucht "
         "zwei."},
        {"lesson_7",
         "Spinnen töten bei Berührung, können aber nicht graben: Stoß den Stein in den Schacht und "
         "zerquetsche diese."},
        {"lesson_8",
         "Ein Schmetterling, den ein fallender Stein zerquetscht, zerfällt zu Diamanten."},
        {"lesson_9", "Wände halten auf wie Ziegel, aber eine Explosion bricht sie auf."},
        {"lesson_10", "Ein Stein, der auf eine Zauberwand fällt, kommt unten als Diamant heraus."},
        {"lesson_11", "Geh in einen Teleporter, und du kommst aus dem anderen heraus."},
        {"lesson_12",
         "Lava breitet sich in jedes freie Feld aus, das sie berührt, aber in Erde kann sie "
         "nicht."},
        {"lesson_13", "Starre Diamanten fallen nie: Sie schweben an ihrem Platz in der Luft."},
        {"lesson_14",
         "Solange du Herzen hast, kostet dich ein Treffer, der das Spiel beenden würde, nur ein "
         "Herz."},
        {"lesson_15",
         "Diamanten fallen und rollen wie Steine, und ein fallender trifft genauso hart."},
        {"lesson_16",
         "Zwei Höhlen, verbunden durch zwei Teleporter: Der Stein auf der Zauberwand kommt als "
         "Diamant heraus."},
        {"lesson_17", "Drei Zäune hintereinander öffnen sich bei zwei, vier und sechs Diamanten."},
        {"lesson_18", "Eine Diamantenfabrik: Schieb jeden Stein über den Sims ins nächste Loch."},
        {"lesson_19",
         "Ein Wettlauf mit der Lava: Sie erwacht in der hinteren Ecke der Höhle und fließt auf "
         "dich zu."},
        // The main menu's quit offer and the name panel's note on left-out characters.
        {"quit", "Beenden"},
        {"quit_question", "Spiel beenden?"},
        {"name_left_out", "Wird weggelassen:"},
        {"name_left_empty", "Es bleibt nichts übrig, der Name bleibt also Player."},
        {"lesson_20",
         "Ein Stein über dem Schachtausgang fällt hinter dir herab: Jeder Schacht trägt dich nur "
         "einmal."},
        {"lesson_21",
         "Ein Stein zerquetscht einen Schmetterling nur, wenn er hineinläuft: Lass ihn fallen, "
         "wenn er vorbeikommt."},
        {"lesson_22",
         "Ein Zaun lässt fallen, was auf ihm liegt, sobald deine Zahl seine erreicht: Zähle, bevor "
         "du nimmst."},
        {"lesson_23",
         "Eine Zauberwand macht auch aus Diamanten Steine; Lava, auf die ein Diamant fällt, wird "
         "zu Diamanten."},
        {"lesson_24",
         "Lava füllt jedes freie Feld, aber nie Erde, und ein Diamant hält sie auf, bis du ihn "
         "nimmst."},
        {"lesson_25",
         "Ein Teleporter bringt dich hinter einen Stein: Schieb zuerst den entfernteren, sonst "
         "verkeilen sich zwei."},
        {"lesson_26",
         "Jedes Herz bezahlt einmal für einen Stein, ein Monster oder Lava: Setze es nur ein, wo "
         "nichts anderes hilft."},
        {"lesson_27",
         "Eine Explosion zerstört Wände, Steine und Teleporter: Wähle, wo du sie auslöst, und "
         "wann."},
        {"lesson_28",
         "Jeder Zaun lässt seine Last bei deiner Zahl fallen: auf Zauberwände, in Gänge, auf "
         "Schmetterlinge."},
        {"lesson_29",
         "Die Lava steigt schon: Fang dort an, wo sie herkommt, sammle von ihr weg und geh durch "
         "den Teleporter."},
        {"lesson_30",
         "Vier Steine, vier Ziele: der Stein des Schmetterlings, die Grube und zwei Zauberwände."},
        {"lesson_31",
         "Drei Zäune, eine Zahl: Erreiche jeden mit genau der richtigen Anzahl, nicht mehr und "
         "nicht weniger."},
        {"lesson_32",
         "Die letzte Mine: Der erste Schacht schließt sich hinter dir, und der fünfzehnte Diamant "
         "weckt die Lava am Tor."},
        // The rankings: the hint beside an empty list, the menu's lists and their titles.
        {"no_entries_yet", "Noch keine Einträge"},
        {"level_rankings", "Top 100 jedes Levels"},
        {"best_by_stars", "Die meisten Sterne in den klassischen Levels"},
        {"best_by_score", "Die höchsten Punktzahlen gegen die Uhr"},
        {"save", "Speichern"},
        {"test_level", "Testen"},
        {"stop_test", "Stopp"},
        {"save_too_many",
         "Dieses Level hat {count} Elemente, ein Level fasst aber höchstens {limit}. Entferne "
         "{remove}, um es zu speichern."},
        {"save_too_far",
         "Ein Element in Spalte {x}, Zeile {y} liegt zu weit draußen: Ein Level reicht höchstens "
         "{limit} Felder von seiner Mitte. Rücke es näher, um das Level zu speichern."},
        {"my_levels_empty",
         "Du hast noch keine Levels. Drücke „Neue Idee“, um dein erstes zu bauen!"},
        {"status_public", "Öffentlich: Alle können es spielen"},
        {"status_tested", "Getestet: bereit zur Veröffentlichung"},
        {"status_not_tested",
         "Noch nicht getestet: Spiel es bis zum Tor, um es zu veröffentlichen"},
        {"editor_tool_camera",
         "<b>Kamera</b> – ziehen, um die Ansicht zu verschieben; tippe auf einen Zaun oder das "
         "Tor, um seine Diamanten festzulegen"},
        {"editor_tool_eraser", "<b>Radierer</b> – über Elemente ziehen, um sie zu entfernen"},
        {"editor_draw", "<b>{name}</b> – ziehen, um zu zeichnen"},
        {"editor_element_1", "Spieler"},
        {"editor_element_2", "Ziegel"},
        {"editor_element_3", "Erde"},
        {"editor_element_4", "Stein"},
        {"editor_element_5", "Diamant"},
        {"editor_element_6", "Mauer"},
        {"editor_element_7", "Zaubermauer"},
        {"editor_element_8", "Zaun"},
        {"editor_element_9", "Tor"},
        {"editor_element_10", "Teleporter"},
        {"editor_element_11", "Spinne"},
        {"editor_element_12", "Schmetterling"},
        {"editor_p2_keys",
         "Mit der Maus: Die linke Taste zeichnet, die rechte verschiebt die Ansicht, das Rad "
         "zoomt. Die Tasten ` und 1 bis = wählen die Werkzeuge, Entf den Radierer; Strg+Z macht "
         "rückgängig, Strg+Y wiederholt, Strg+S speichert."},
    };
}

}  // namespace translations
