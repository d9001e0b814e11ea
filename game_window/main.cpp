/*
 * Starts the program by handing the project to the run time's entry routine.
 */
#include "forms/entry.h"
#include "game_window/game_window.h"

int main() {
    forms::entryRoutine(game_window::project());
}
