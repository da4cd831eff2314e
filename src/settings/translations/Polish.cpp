/*
 * Supplies the Polish wording of the game as a table from key to display text, covering menus, the
 * level editor's guide pages, time challenge help, causes of death, the numbered lessons and the
 * rankings. The whole table is written out in one return statement, so there is no file to load
 * and no state kept between calls. Code that wants a text looks it up by its key, and the key
 * itself is not meant for display. Layout travels inside the texts: some carry their own line
 * breaks and some carry bold marks, so a translation changes the look as well as the words.
 */
#include "settings/translations/Translations.h"

namespace translations {

// Each call builds a new map and hands it to the caller, who may change that copy without
// affecting a later call; a caller that needs many texts should keep the map rather than call
// again for each one. Keys are compared byte by byte, so upper and lower case differ and the
// spelling must be matched exactly as it stands here, as in "sxf", "kontrola" or "invite_friens".
// Changing a key's spelling makes it a different entry, and a lookup by the former spelling then
// finds nothing: find gives end(), at throws, and operator[] adds an empty text.
std::map<std::string, std::string> Polish() {
    // The order of entries has no effect, because the map sorts by key: "lesson_10" comes before
    // "lesson_2", and "lesson_20" may stand after the quit texts. If a key were listed twice, the
    // first entry would stay and the second be dropped silently. Neighbouring literals join with
    // nothing between them, so a piece must end in its own space: "na 5 " and "gwiazdek." give "na
    // 5 gwiazdek.". Numbers in the wording are plain text: "editor_p2_1" promises five tips, which
    // pages p2 to p6 hold, so adding a tip means editing that count too.
    return {
        {"classic", "Wyzwanie klasyczne"},
        {"time", "Wyzwanie na czas"},
        {"players", "Od graczy dla graczy"},
        {"invite_friens", "ZAPROŚ\nZNAJOMYCH"},
        {"options", "OPCJE"},
        {"best_players", "NAJLEPSI\nGRACZE"},
        {"options_small", "Opcje"},
        {"music", "Muzyka"},
        {"sxf", "Dźwięk"},
        {"kontrola", "Sterowanie"},
        {"select_level", "Wybierz poziom"},
        {"PLAY", "GRAJ"},
        {"classic_select_level_text",
         "Podoba ci się ta gra i chcesz więcej poziomów?\nDaj mi znać, oceniając grę na 5 "
         "gwiazdek.\nW zamian stworzę nowy poziom specjalnie dla ciebie!"},
        {"rate_now", "Oceń teraz!"},
        {"top_100", "TOP 100 GRACZY"},
        {"getting_ranking", "Pobieranie rankingu z serwera"},
        {"connection_error", "Błąd. Sprawdź połączenie z internetem!"},
        {"click_to_change_name", "Kliknij tutaj, aby zmienić nazwę!"},
        {"change_name", "Zmień nazwę"},
        {"change_name_desc", "Maks. 20 znaków. Tylko litery i cyfry."},
        {"SAVE", "ZAPISZ"},
        {"your_ideas", "Twoje pomysły"},
        {"create_new", "Nowy pomysł"},
        {"infvite_friend_to_play", "Pochwal się pomysłem"},
        {"exit", "Wróć"},
        {"delete_level", "Usunąć ten poziom?"},
        {"cannot_undone", "tej operacji nie można cofnąć"},
        {"yes", "Tak"},
        {"no", "Nie"},
        {"make_public", "Opublikować ten poziom?"},
        {"make_public_desc",
         "Jeśli w przyszłości zmienisz lub poprawisz poziom, musisz go przetestować i ponownie "
         "opublikować."},
        {"not_tested", "Nieprzetestowany?"},
        {"not_tested_desc",
         "Musisz zagrać w swój poziom (żółta ikona GRAJ) i go ukończyć, aby móc go opublikować"},
        {"send_inv_desc",
         "Wysyłając zaproszenie, upewnij się, że twój poziom jest aktywny (niebieska ikona "
         "„Publiczny”). W treści wiadomości podaj „ID poziomu”, aby znajomy mógł go szybko znaleźć "
         "i w niego zagrać."},
        {"send", "Wyślij"},
        {"cancel", "Anuluj"},
        {"welcome_editor", "Witaj w edytorze poziomów"},
        {"editor_p1_1",
         "Tutaj możesz tworzyć własne poziomy, które będą dostępne dla graczy z całego świata!"},
        {"editor_p1_2", "Każdy poziom musi zawierać co najmniej 2 elementy:"},
        {"editor_p1_3", "Gracz"},
        {"editor_p1_4", "Brama"},
        {"next_page", "Dalej"},
        {"editor_p2_1", "Wskazówka nr 1 (z 5)"},
        {"editor_p2_2",
         "Gdy ten przycisk jest wciśnięty, możesz przesuwać kamerę i oglądać swój poziom:"},
        {"editor_p2_3", "Tym narzędziem usuniesz niechciane elementy:"},
        {"editor_p2_4",
         "Po prostu wybierz element z menu i zacznij rysować palcem. To takie proste!"},
        {"prev_page", "Wstecz"},
        {"editor_p3_1", "Wskazówka nr 2"},
        {"editor_p3_2", "Ta ściana jest niezniszczalna."},
        {"editor_p3_3",
         "Tę ścianę MOŻNA zniszczyć, jeśli obok niej stoi potwór, a na potwora spadnie kamień."},
        {"editor_p4_1", "Wskazówka nr 3"},
        {"editor_p4_2",
         "Ten element zamienia kamień w diament, gdy kamień przez niego przeleci. Działa to też w "
         "drugą stronę."},
        {"editor_p4_3",
         "To jest płot. Otwiera się po zebraniu określonej liczby diamentów. Aby ustawić, ile "
         "diamentów otwiera płot, kliknij płot na planszy (przy wybranym narzędziu przesuwania "
         "kamery) i ustaw liczbę diamentów."},
        {"editor_p5_1", "Wskazówka nr 4"},
        {"editor_p5_2",
         "To jest teleport. Przenosi gracza do innego, losowo wybranego teleportu na planszy. "
         "Aby działał, na planszy muszą być co najmniej 2 teleporty."},
        {"editor_p5_3",
         "I rzecz najważniejsza: każdy poziom musi mieć ustaloną liczbę diamentów, która otwiera "
         "bramę. Aby ją ustawić, kliknij bramę (na planszy, przy wybranym narzędziu przesuwania "
         "kamery) i wpisz odpowiednią liczbę diamentów dla tego poziomu."},
        {"editor_p6_1", "Wskazówka nr 5"},
        {"editor_p6_2",
         "Ten potwór – gdy spadnie na niego kamień – wybucha i niszczy część elementów wokół "
         "siebie (także gracza)"},
        {"editor_p6_3",
         "Ten potwór wybucha, gdy spadnie na niego kamień, i niszczy część elementów wokół siebie "
         "(także gracza), ale za to zostawia po sobie diamenty!"},
        {"editor_p7_1", "Na koniec"},
        {"editor_p7_2",
         "Jak w każdej grze, na początku wszystko może wydawać się trudne i skomplikowane. Daj "
         "sobie czas. Rozmieść elementy na planszy, jak chcesz, i sprawdź, jak działają. Wszystko "
         "robisz w jednym miejscu – jednym dotknięciem przycisku.\n\nNie musisz budować całego "
         "poziomu od razu. Możesz do niego wrócić w każdej chwili i dodawać lub usuwać elementy, "
         "kiedy tylko chcesz.\n\nGdy uznasz, że poziom jest gotowy, możesz udostępnić go wszystkim "
         "graczom (ikona „Publiczny” na liście twoich poziomów). Możesz też zaprosić znajomych, by "
         "zagrali w twój poziom :)\n\nPowodzenia i dobrej zabawy!"},
        {"close", "Zamknij"},
        {"top_ranked", "Najwyżej oceniane"},
        {"finished_count", "Najczęściej ukończone"},
        {"latest", "Najnowsze"},
        {"favourites", "Ulubione"},
        {"create_levels", "Twórz własne poziomy!"},
        {"checking_internet", "Sprawdzanie połączenia z internetem"},
        {"paused", "Pauza"},
        {"restart", "Od nowa"},
        {"resume", "Wznów"},
        {"main_menu", "Menu główne"},
        {"rate_level", "Oceń ten poziom!"},
        {"add_rem_fav", "Ulubione:\ndodaj / usuń"},
        {"game_over", "Koniec gry"},
        {"level", "Poziom"},
        {"score", "Wynik"},
        {"how_many_diamonds", "Ile diamentów otwiera ten płot"},
        {"set", "Ustaw"},
        {"please_wait", "Proszę czekać"},
        {"how_many_diamonds_gate", "Ile diamentów otwiera bramę"},
        {"saving", "Zapisywanie"},
        {"language", "Język"},
        {"write_about_translations",
         "Jeśli chcesz mieć tę grę w swoim języku albo masz uwagi, napisz do mnie: "},
        {"new", "Nowość"},
        {"internet_req", "Wymaga połączenia z internetem"},
        {"wait_minute", "Za chwilę..."},
        {"time_help_diamonds",
         "<b>Zbierz wszystkie diamenty.</b> Każdy jest wart tyle punktów, ile wynosi numer "
         "poziomu."},
        {"time_help_gate",
         "<b>Gdy nie ma już diamentów, brama się otwiera.</b> Wejdź do niej, a przejdziesz na "
         "następną, większą planszę."},
        {"time_help_clock",
         "<b>Ścigaj się z czasem.</b> Czas, który ci zostanie, gdy wejdziesz do bramy, jest "
         "doliczany do wyniku."},
        {"time_help_bomb",
         "<b>Jedna bomba na poziom.</b> Naciśnij przycisk bomby, potem dotknij kamienia lub "
         "ściany."},
        {"time_help_danger", "<b>Uważaj na czaszki</b> i kamienie spadające z góry."},
        {"bomb_ready", "<b>BOMBA GOTOWA</b>\nDotknij kamienia lub ściany"},
        {"copied_to_clipboard", "Skopiowano do schowka:"},
        {"your_time", "Twój czas"},
        {"your_best", "TWÓJ REKORD"},
        {"world_record", "Rekord świata"},
        {"new_world_record", "NOWY REKORD ŚWIATA!"},
        {"loading_level", "WCZYTYWANIE POZIOMU..."},
        {"no_levels_found", "Nie znaleziono poziomów."},
        {"your_best_time", "Twój najlepszy czas na tym poziomie"},
        {"seconds", "s"},
        {"no_internet_connection", "brak połączenia z internetem"},
        {"time_help_bomb_keys",
         "<b>Jedna bomba na poziom.</b> Naciśnij B (albo przycisk bomby), potem znowu B, by "
         "wysadzić najbliższy kamień, albo kliknij kamień lub ścianę."},
        {"bomb_ready_keys",
         "<b>BOMBA GOTOWA</b>\nB: najbliższy kamień, albo kliknij kamień lub ścianę"},
        {"death_crushed", "Zmiażdżyło cię."},
        {"death_caught", "Dopadł cię potwór."},
        {"death_burnt", "Spaliła cię lawa."},
        {"death_blown_up", "Rozerwał cię wybuch."},
        {"death_out_of_time", "Skończył się czas."},
        {"lesson_1",
         "Przekop się przez ziemię, zbierz trzy diamenty i wejdź do bramy, gdy się otworzy."},
        {"lesson_2",
         "Kamienie spadają, gdy wykopiesz spod nich ziemię: nigdy nie stój tuż pod kamieniem."},
        {"lesson_3",
         "Kamienie staczają się z siebie nawzajem, z cegieł i z diamentów: poczekaj, aż się "
         "ułożą."},
        {"lesson_4",
         "Wejdź w kamień, który na czymś stoi, a przesuniesz go o jedno pole na wolne miejsce."},
        {"lesson_5", "Brama otworzy się, gdy zbierzesz sześć diamentów, a leży ich tu osiem."},
        {"lesson_6", "Płot otwiera się sam, gdy zbierzesz dość diamentów; temu wystarczą dwa."},
        {"lesson_7",
         "Pająki zabijają dotykiem, ale nie umieją kopać: zepchnij kamień do szybu i zmiażdż "
         "tego."},
        {"lesson_8", "Motyl zmiażdżony spadającym kamieniem rozsypuje się w diamenty."},
        {"lesson_9", "Ściany zatrzymują jak cegły, ale wybuch je kruszy."},
        {"lesson_10", "Kamień, który spadnie na magiczną ścianę, wypada pod nią jako diament."},
        {"lesson_11", "Wejdź do teleportu, a wyjdziesz z drugiego."},
        {"lesson_12",
         "Lawa rozlewa się na każde wolne pole, którego dotknie, ale w ziemię nie wejdzie."},
        {"lesson_13", "Nieruchome diamenty nigdy nie spadają: wiszą w powietrzu tam, gdzie są."},
        {"lesson_14", "Póki masz serca, cios, który zakończyłby grę, kosztuje tylko jedno serce."},
        {"lesson_15", "Diamenty spadają i toczą się jak kamienie, a spadający rani tak samo."},
        {"lesson_16",
         "Dwie jaskinie łączy para teleportów: kamień na magicznej ścianie wyjdzie z niej "
         "diamentem."},
        {"lesson_17",
         "Trzy płoty z rzędu otwierają się przy dwóch, czterech i sześciu diamentach."},
        {"lesson_18", "Fabryka diamentów: przepchnij każdy kamień po półce do następnej dziury."},
        {"lesson_19", "Wyścig z lawą: budzi się w dalekim rogu jaskini i płynie w twoją stronę."},
        // The main menu's quit offer and the name panel's note on left-out characters.
        {"quit", "Wyjdź"},
        {"quit_question", "Zamknąć grę?"},
        {"name_left_out", "Zostanie pominięte:"},
        {"name_left_empty", "Nic nie zostaje, więc nazwa pozostaje Player."},
        {"lesson_20",
         "Kamień obok szybu stacza się za tobą i go zamyka: każdym szybem zejdziesz tylko raz."},
        {"lesson_21",
         "Kamień zgniata motyla, tylko gdy ten pod niego wejdzie: zrzuć go, gdy motyl się wspina, "
         "albo wypuść motyla pod kamień."},
        {"lesson_22",
         "Płot zrzuca to, co na nim leży, gdy twój licznik dojdzie do jego liczby: licz, zanim "
         "weźmiesz."},
        {"lesson_23",
         "Lawa wypełnia każde wolne pole, ale nigdy ziemi, a diament ją wstrzymuje, dopóki go nie "
         "weźmiesz."},
        {"lesson_24",
         "Magiczna ściana zmienia też diament w kamień; lawa, na którą spadnie diament, staje się "
         "diamentami."},
        {"lesson_25",
         "Teleport może cię przenieść za kamień: najpierw pchnij ten dalszy, bo dwa się "
         "zakleszczą."},
        {"lesson_26",
         "Każde serce raz płaci za kamień, potwora albo lawę: wydawaj je tam, gdzie nic innego nie "
         "pomoże."},
        {"lesson_27",
         "Wybuch niszczy ściany, kamienie i teleporty: wybierz, gdzie go wywołać, i kiedy."},
        {"lesson_28",
         "Każdy płot zrzuca swój ładunek przy liczbie, którą wybierzesz: na magiczną ścianę, w "
         "korytarz, na motyla."},
        {"lesson_29",
         "Lawa już wzbiera: zacznij tam, skąd nadchodzi, zbieraj, oddalając się od niej, i wyjdź "
         "teleportem."},
        {"lesson_30",
         "Cztery kamienie, cztery miejsca: kamień motyla, dół i dwie magiczne ściany."},
        {"lesson_31",
         "Trzy płoty, jeden licznik: dojdź do każdego z właściwą liczbą diamentów, ani mniej, ani "
         "więcej."},
        {"lesson_32",
         "Ostatnia kopalnia: każdy szyb prowadzi w jedną stronę, a piętnasty diament wypuszcza "
         "lawę przy bramie."},
        // The rankings: the hint beside an empty list, the menu's lists and their titles.
        {"no_entries_yet", "Brak wpisów"},
        {"level_rankings", "Top 100 każdego poziomu"},
        {"best_by_stars", "Najwięcej gwiazdek w poziomach klasycznych"},
        {"best_by_score", "Najlepsze wyniki wyzwania na czas"},
    };
}

}  // namespace translations
