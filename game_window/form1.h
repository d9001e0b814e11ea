#pragma once
// Form1, the game's one window: its event handlers.

#include "forms/form.h"

namespace game_window {

class Form1 : public forms::Form {
public:
    /// Places the window and sets the first state of the game, before the window first shows.
    void Form_Load();

    /// Number tile N puts task text N on the task board.
    void L1_Click();
    void L2_Click();
    void L3_Click();
    void L4_Click();
    void L5_Click();
    void L6_Click();

    /// Done button N hides number tile N and uncovers picture piece N beneath it.
    void C1_Click();
    void C2_Click();
    void C3_Click();
    void C4_Click();
    void C5_Click();
    void C6_Click();

    /// The help mark shows the rules of the game.
    void Label3_Click();

private:
    void showTask(int slot);
    void uncover(int slot);
};

} // namespace game_window
