#pragma once

union SDL_Event;

// Command numbers of the menu bar, as the game's resources number them.
namespace Command {
constexpr int StartGame = 32776;
constexpr int HighScore = 32777;
constexpr int Options = 32780;
constexpr int About = 57664;
constexpr int Exit = 57665;
} // namespace Command

// Dialog results.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// Something a command can be routed to. Handlers return true when they took
// the command, which ends its routing.
class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    virtual bool OnCommand(int nCommand) = 0;
};

// Menu commands travel through SDL's event queue as user events carrying the
// command number, so they are handled in order with every other message.
void PostCommand(int nCommand);
// The command number of a command event, or 0 for any other event.
int GetCommand(const SDL_Event& event);
