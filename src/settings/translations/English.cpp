/*
 * Supplies the English texts as a map from key to display string. Constans calls the function
 * while building its table, stores the result under "en" and completes one entry with the support
 * address. Lookups then go through that table, not through this function. English is also what a
 * player sees when the chosen language has no table, so a key absent here has nothing behind it
 * and reads as empty text. A new key therefore belongs here and in each of the other language maps
 * together.
 */
#include "settings/translations/Translations.h"

namespace translations {

// Builds a new map on each call and hands it over by value, so the caller may change its copy, as
// Constans does when it appends the address. Keys are matched exactly, including case and odd
// spellings: "invite_friens", "infvite_friend_to_play" and "sxf" are the names callers must use.
// Respelling one here alone would make its lookups return the empty text, with no error. "options"
// and "options_small" are separate entries because the same word is needed in capitals and in
// normal case.
std::map<std::string, std::string> English() {
    // The order of entries has no effect, as std::map sorts by key, and a key entered twice would
    // silently keep just one of its texts. Long texts are adjacent literals that the compiler
    // joins without adding anything, so the space at the end of a piece is what separates two
    // words. "write_about_translations" must keep its final space too, because the address is
    // appended straight after it. Figures in the texts, such as 20 characters for a name or 2
    // teleports, are wording alone: editing them changes no rule of the game.
    return {
        {"classic", "Classic challenge"},
        {"time", "Time challenge"},
        {"players", "By players for players"},
        {"invite_friens", "INVITE\nFRIENDS"},
        {"options", "OPTIONS"},
        {"best_players", "BEST\nPLAYERS"},
        {"options_small", "Options"},
        {"music", "Music"},
        {"sxf", "Sound"},
        {"kontrola", "Controls"},
        {"select_level", "Select level"},
        {"PLAY", "PLAY"},
        {"classic_select_level_text",
         "Do you like this game and want more levels?\nLet me know by rating the game 5 "
         "stars.\nFor this I will create a new level especially for you!"},
        {"rate_now", "Rate now!"},
        {"top_100", "TOP 100 PLAYERS"},
        {"getting_ranking", "Getting Ranking From Server"},
        {"connection_error", "Error. Check your internet connection!"},
        {"click_to_change_name", "Click here to change your name!"},
        {"change_name", "Change your name"},
        {"change_name_desc", "Max 20 characters. Letters and numbers only."},
        {"SAVE", "SAVE"},
        {"your_ideas", "Your ideas"},
        {"create_new", "New idea"},
        {"infvite_friend_to_play", "Show off your idea"},
        {"exit", "Exit"},
        {"delete_level", "Delete this level?"},
        {"cannot_undone", "this can not be undone"},
        {"yes", "Yes"},
        {"no", "No"},
        {"make_public", "Make this level public?"},
        {"make_public_desc",
         "If in the future you edit / change the level, you must test it and make it public "
         "again."},
        {"not_tested", "Not tested?"},
        {"not_tested_desc",
         "You have to play your level (yellow PLAY icon) and finish it in order to make it "
         "public"},
        {"send_inv_desc",
         "When sending an invitation, make sure your level is active (blue Public icon). In the "
         "message text, enter the 'Level ID' so that your friend can find it quickly and play "
         "it."},
        {"send", "Send"},
        {"cancel", "Cancel"},
        {"welcome_editor", "Welcome to the level editor"},
        {"editor_p1_1",
         "Here you can create your own levels that will be available to players from around the "
         "world!"},
        {"editor_p1_2", "Each level must have at least 2 things:"},
        {"editor_p1_3", "Player"},
        {"editor_p1_4", "Gate"},
        {"next_page", "Next"},
        {"editor_p2_1", "Hints no 1 (of 5)"},
        {"editor_p2_2",
         "You can move the camera and check your level when this button is pressed:"},
        {"editor_p2_3", "Use this tool to remove unwanted items:"},
        {"editor_p2_4",
         "Simply select a menu item and start drawing with your finger. It's so simple!"},
        {"prev_page", "Prev"},
        {"editor_p3_1", "Hints no 2"},
        {"editor_p3_2", "This wall is indestructible."},
        {"editor_p3_3",
         "This wall CAN be destroyed if there is a monster next to it and a stone falls on the "
         "monster."},
        {"editor_p4_1", "Hints no 3"},
        {"editor_p4_2",
         "This element will turn a stone into a diamond if a stone passes through it. It also "
         "works the other way."},
        {"editor_p4_3",
         "This is a fence. It can be opened when the certain amount of diamonds has been "
         "collected. To set how many diamonds to open the fence click on the fence on stage "
         "(with the camera moving tool selected) and set the number of diamonds."},
        {"editor_p5_1", "Hints no 4"},
        {"editor_p5_2",
         "This is a teleport. It moves the player to another randomly selected teleport on the "
         "board. In order for it to work, there must be at least 2 teleports on the board."},
        {"editor_p5_3",
         "And the most important thing. Each level must have a number of diamonds to open the "
         "gate. To specify this number, click on the gate (on the stage, with the camera move "
         "tool selected) and set the appropriate number of diamonds for this level."},
        {"editor_p6_1", "Hints no 5"},
        {"editor_p6_2",
         "This monster - when a stone falls on it - explodes and destroys some elements "
         "(including the player)"},
        {"editor_p6_3",
         "This monster explodes when a stone falls on it and destroys some elements (including "
         "the player), but in addition diamonds are created!"},
        {"editor_p7_1", "Last words"},
        {"editor_p7_2",
         "Like any game, everything at the beginning can seem difficult and complicated. Give "
         "yourself time. Set up the elements on the stage as you wish and check how they work. "
         "You do it all in one place - at the touch of a button.\n\nYou don't need to build the "
         "entire level at once. You can return to it at any time and add/remove items at your "
         "own convenience.\n\nOnce you have decided that the level is ready, you can share it "
         "for all players (the Public icon in the list of your levels). You can also invite "
         "your friends to play your level :)\n\nGood luck and have fun!"},
        {"close", "Close"},
        {"top_ranked", "Top ranked"},
        {"finished_count", "Most often completed"},
        {"latest", "Most Recent"},
        {"favourites", "Favorites"},
        {"create_levels", "Create your own levels!"},
        {"checking_internet", "Checking the internet connection"},
        {"paused", "Paused"},
        {"restart", "Restart"},
        {"resume", "Resume"},
        {"main_menu", "Main menu"},
        {"rate_level", "Rate this level!"},
        {"add_rem_fav", "Add / Remove\nFavourite Level"},
        {"game_over", "Game Over"},
        {"level", "Level"},
        {"score", "Score"},
        {"how_many_diamonds", "How many diamonds to open this fence"},
        {"set", "Set"},
        {"please_wait", "Please wait"},
        {"how_many_diamonds_gate", "How many diamonds to open Gate"},
        {"saving", "Saving"},
        {"language", "Language"},
        {"write_about_translations",
         "If you want this game in your language or have any comments write to me: "},
        {"new", "New"},
        {"internet_req", "Requires internet connection"},
        {"wait_minute", "In a minute..."},
        {"time_help_diamonds",
         "<b>Collect every diamond.</b> Each one scores as many points as the level number."},
        {"time_help_gate",
         "<b>No diamond left: the gate opens.</b> Walk in to reach the next, bigger board."},
        {"time_help_clock",
         "<b>Beat the clock.</b> The time left when you walk in is added to your score."},
        {"time_help_bomb",
         "<b>One bomb a level.</b> Press the bomb button, then tap a stone or a wall."},
        {"time_help_danger", "<b>Mind the skulls</b> and the stones falling from above."},
        {"bomb_ready", "<b>BOMB READY</b>\nTap a stone or a wall"},
        {"copied_to_clipboard", "Copied to the clipboard:"},
        {"your_time", "Your time"},
        {"your_best", "YOUR BEST"},
        {"world_record", "World record"},
        {"new_world_record", "NEW WORLD RECORD!"},
        {"loading_level", "LOADING LEVEL..."},
        {"your_best_time", "Your Best time for this level"},
        {"seconds", "seconds"},
        {"no_internet_connection", "no internet connection"},
    };
}

}  // namespace translations
