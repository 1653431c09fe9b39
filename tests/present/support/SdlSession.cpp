/*
 * Initialises SDL for a test and catches every message box into m_messages instead of showing it.
 * The destructor removes the presenter before quitting SDL, so the lambda that captures this
 * cannot run after the object is gone.
 */
#include "present/support/SdlSession.h"

#include <SDL.h>

#include <stdexcept>

namespace TestSupport {

CSdlSession::CSdlSession(unsigned nSubsystems) {
    if (SDL_Init(nSubsystems) != 0)
        throw std::runtime_error(SDL_GetError());
    SetMessageBoxPresenter(
        [this](const std::string& strText, const std::string& strCaption, MessageIcon) {
            m_messages.push_back({strText, strCaption});
        });
}

CSdlSession::~CSdlSession() {
    SetMessageBoxPresenter({});
    SDL_Quit();
}

} // namespace TestSupport
