/*
 * Registers one SDL user event type on first use and carries each command number in the event's
 * user code.
 */
#include "framework/Commands.h"

#include <SDL.h>

namespace {

Uint32 CommandEventType() {
    static const Uint32 s_nType = SDL_RegisterEvents(1);
    return s_nType;
}

} // namespace

void PostCommand(int nCommand) {
    SDL_Event event{};
    event.type = CommandEventType();
    event.user.code = nCommand;
    SDL_PushEvent(&event);
}

int GetCommand(const SDL_Event& event) {
    // A type of (Uint32)-1 means registration failed, so no event then counts as a command.
    if (CommandEventType() == static_cast<Uint32>(-1) || event.type != CommandEventType())
        return 0;
    return event.user.code;
}
