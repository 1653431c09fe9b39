/*
 * Drives CInput through SDL's event queue and keyboard state inside a session with SDL's video
 * subsystem started. Helpers push synthetic motion and button events. Each test then calls
 * ReadMouse or ReadKeyboard before it checks GetMouseDelta, IsButtonDown or IsKeyDown, so what the
 * getters report changes only at a read. The fixture calls Init and then CreateMouse for each
 * test. The tests cover what happens to buffered movement and buttons as the mouse is created,
 * released, unacquired and reset, and how MapKeyboardState turns an SDL scancode array into a
 * 256-entry table.
 */
#include "present/Input.h"

#include "present/KeyCodes.h"
#include "present/support/SdlSession.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <vector>

using TestSupport::CSdlSession;

namespace {

void PushMotion(int dx, int dy) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.xrel = dx;
    event.motion.yrel = dy;
    // SDL_PushEvent returns 1 only when the event was queued. On a failure the fatal assertion
    // returns from this helper alone, and the calling test carries on with the failure recorded.
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

void PushButton(Uint8 nButton, bool bDown) {
    SDL_Event event{};
    event.type = bDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = nButton;
    event.button.state = bDown ? SDL_PRESSED : SDL_RELEASED;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

class InputTest : public ::testing::Test {
protected:
    // Init has to succeed before CreateMouse. The fixture stops the test if either call fails, so
    // each TEST_F starts with one created mouse.
    void SetUp() override {
        ASSERT_TRUE(m_input.Init());
        ASSERT_TRUE(m_input.CreateMouse());
    }

    // Declared before m_input, so SDL's video subsystem is up before CInput is constructed and is
    // shut down only after CInput is destroyed.
    CSdlSession m_sdl{SDL_INIT_VIDEO};
    CInput m_input;
};

TEST_F(InputTest, MovementBetweenReadsIsSummed) {
    PushMotion(3, 0);
    PushMotion(0, -1);
    PushMotion(5, 0);
    m_input.ReadMouse();
    // The three motions are read together: 3 + 0 + 5 = 8 across and 0 - 1 + 0 = -1 down. The
    // second read, with nothing pushed, gives zero, so each read reports only the movement since
    // the previous read.
    EXPECT_EQ(m_input.GetMouseDelta(), (Point{8, -1}));
    m_input.ReadMouse();
    EXPECT_EQ(m_input.GetMouseDelta(), (Point{0, 0}));

    // Whoever empties SDL's queue, the movement still reaches the game.
    PushMotion(-7, 4);
    // Flushing empties SDL's queue before ReadMouse runs, yet the -7, 4 still arrives, so the
    // delta does not depend on ReadMouse taking the events from the queue itself.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    m_input.ReadMouse();
    EXPECT_EQ(m_input.GetMouseDelta(), (Point{-7, 4}));
}

TEST_F(InputTest, HugeMovementSaturatesInsteadOfOverflowing) {
    for (int i = 0; i < 4; ++i)
        PushMotion(0x7FFFFFFF, -0x7FFFFFFF);
    m_input.ReadMouse();
    // Four pushes of 2147483647 would sum to 8589934588, so the x delta stops at the int maximum.
    // Four times -2147483647 stops the y delta at the int minimum, -2147483648.
    EXPECT_EQ(m_input.GetMouseDelta(), (Point{0x7FFFFFFF, -0x7FFFFFFF - 1}));
}

TEST_F(InputTest, ButtonsTakeTheStateOfTheirLastEvent) {
    struct Step {
        std::vector<std::pair<Uint8, bool>> events;
        bool bLeft, bRight, bMiddle, bExtra;
    };
    // The expectations carry over between steps, so a button keeps its state until an event for it
    // arrives. The fourth step presses and releases left within one read, and the later release
    // wins. The last step releases right and left and then presses left, so left ends down while
    // middle and extra stay down from the step before.
    const Step steps[] = {
        {{{SDL_BUTTON_LEFT, true}}, true, false, false, false},
        {{}, true, false, false, false}, // no events: buttons stay
        {{{SDL_BUTTON_LEFT, false}, {SDL_BUTTON_RIGHT, true}}, false, true, false, false},
        {{{SDL_BUTTON_LEFT, true}, {SDL_BUTTON_LEFT, false}}, false, true, false, false},
        {{{SDL_BUTTON_MIDDLE, true}, {SDL_BUTTON_X1, true}, {SDL_BUTTON_X2, true}},
         false,
         true,
         true,
         true},
        {{{SDL_BUTTON_RIGHT, false}, {SDL_BUTTON_LEFT, false}, {SDL_BUTTON_LEFT, true}},
         true,
         false,
         true,
         true},
    };
    int nStep = 0;
    for (const Step& step : steps) {
        // Failures are tagged with the step's index, counting from 0.
        SCOPED_TRACE(nStep++);
        for (const auto& [nButton, bDown] : step.events)
            PushButton(nButton, bDown);
        m_input.ReadMouse();
        EXPECT_EQ(m_input.IsButtonDown(0), step.bLeft);
        EXPECT_EQ(m_input.IsButtonDown(1), step.bRight);
        EXPECT_EQ(m_input.IsButtonDown(2), step.bMiddle);
        EXPECT_EQ(m_input.IsButtonDown(3), step.bExtra);
    }
    // Indices outside 0 to 3 read as up.
    EXPECT_FALSE(m_input.IsButtonDown(-1));
    EXPECT_FALSE(m_input.IsButtonDown(4));
}

TEST_F(InputTest, OnlyOneMouseAndOnlyWhileItExists) {
    PushMotion(2, 2);
    // A second CreateMouse fails while a mouse exists, and the motion pushed before it is still
    // read afterwards.
    EXPECT_FALSE(m_input.CreateMouse());
    // The existing mouse was kept with its buffered movement.
    m_input.ReadMouse();
    EXPECT_EQ(m_input.GetMouseDelta(), (Point{2, 2}));

    m_input.ReleaseMouse();
    PushMotion(9, 9);
    PushButton(SDL_BUTTON_LEFT, true);
    // While the mouse is released, the motion and left press pushed meanwhile are dropped and the
    // read reports zero.
    m_input.ReadMouse();
    EXPECT_EQ(m_input.GetMouseDelta(), (Point{0, 0}));

    // A new mouse starts from rest: nothing from before it existed.
    ASSERT_TRUE(m_input.CreateMouse());
    PushMotion(1, 0);
    m_input.ReadMouse();
    EXPECT_EQ(m_input.GetMouseDelta(), (Point{1, 0}));
    // The left press pushed while no mouse existed does not show up on the new mouse.
    EXPECT_FALSE(m_input.IsButtonDown(0));
}

TEST_F(InputTest, UnacquiredMouseBuffersNothingUntilTheNextRead) {
    PushButton(SDL_BUTTON_LEFT, true);
    m_input.ReadMouse();
    ASSERT_TRUE(m_input.IsButtonDown(0));

    // Clicks and movement on a dialog over the game are not the game's.
    m_input.UnacquireMouse();
    PushMotion(30, 40);
    PushButton(SDL_BUTTON_LEFT, false);
    // While unacquired, the read discards the 30, 40 motion and the release, so left keeps the
    // down state it had before UnacquireMouse.
    m_input.ReadMouse();
    EXPECT_EQ(m_input.GetMouseDelta(), (Point{0, 0}));
    EXPECT_TRUE(m_input.IsButtonDown(0));

    // That read took the mouse again.
    PushMotion(2, -3);
    PushButton(SDL_BUTTON_LEFT, false);
    m_input.ReadMouse();
    EXPECT_EQ(m_input.GetMouseDelta(), (Point{2, -3}));
    EXPECT_FALSE(m_input.IsButtonDown(0));
}

TEST_F(InputTest, ResetMouseStateClearsDeltaAndButtons) {
    PushMotion(4, 5);
    PushButton(SDL_BUTTON_LEFT, true);
    m_input.ReadMouse();
    ASSERT_TRUE(m_input.IsButtonDown(0));
    // ResetMouseState clears what the last read produced, without another read.
    m_input.ResetMouseState();
    EXPECT_EQ(m_input.GetMouseDelta(), (Point{0, 0}));
    EXPECT_FALSE(m_input.IsButtonDown(0));
}

TEST_F(InputTest, ReleaseEndsTheMouseAndIsSafeTwice) {
    // A second Release must be harmless. Afterwards ReadMouse reports zero even with motion
    // queued.
    m_input.Release();
    m_input.Release();
    PushMotion(3, 3);
    m_input.ReadMouse();
    EXPECT_EQ(m_input.GetMouseDelta(), (Point{0, 0}));
    // Without Init no mouse can be had.
    EXPECT_FALSE(m_input.CreateMouse());
}

TEST(InputWithoutVideoTest, InitNeedsTheVideoSubsystem) {
    // No CSdlSession is created here, so SDL's video subsystem is not started: Init refuses, and
    // CreateMouse then fails.
    CInput input;
    EXPECT_FALSE(input.Init());
    EXPECT_FALSE(input.CreateMouse());
}

TEST(KeyCodesTest, MapsScancodesToTheOriginalKeyCodes) {
    struct Case {
        SDL_Scancode scancode;
        int nCode;
    };
    const Case cases[] = {
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
        {SDL_SCANCODE_P, KeyCode::P},
        {SDL_SCANCODE_A, 0x1E},
        {SDL_SCANCODE_SPACE, 0x39},
        {SDL_SCANCODE_F12, 0x58},
        {SDL_SCANCODE_UP, 0xC8},
        {SDL_SCANCODE_RCTRL, 0x9D},
        {SDL_SCANCODE_KP_ENTER, 0x9C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nCode);
        std::vector<uint8_t> sdlState(SDL_NUM_SCANCODES, 0);
        sdlState[c.scancode] = 1;
        std::array<uint8_t, 256> keys{};
        // The state marks only one scancode as held, and keys starts filled with 0xFF. The loop
        // below therefore proves that all 256 entries are written: 0x80 for the mapped code and 0
        // for every other code.
        keys.fill(0xFF);
        MapKeyboardState(sdlState.data(), SDL_NUM_SCANCODES, keys);
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(keys[static_cast<std::size_t>(i)], i == c.nCode ? 0x80 : 0) << "code " << i;
    }
}

TEST(KeyCodesTest, ShortOrMissingStateLeavesKeysUp) {
    std::vector<uint8_t> sdlState(SDL_NUM_SCANCODES, 1);
    std::array<uint8_t, 256> keys{};
    // Escape's scancode lies beyond a state that ends at it.
    MapKeyboardState(sdlState.data(), SDL_SCANCODE_ESCAPE, keys);
    EXPECT_EQ(keys[KeyCode::P], 0x80);
    EXPECT_EQ(keys[KeyCode::Escape], 0);
    // A null state clears the table: P, down after the previous call, reads up again.
    MapKeyboardState(nullptr, SDL_NUM_SCANCODES, keys);
    EXPECT_EQ(keys[KeyCode::P], 0);
}

TEST_F(InputTest, KeyboardReadsSdlStateUnlessCaptured) {
    // SDL's keyboard state is a plain array it updates from key events;
    // the headless driver sends none, so the test holds P down there.
    int nKeys = 0;
    // SDL_GetKeyboardState returns a pointer into SDL's own array, so writing through it changes
    // what CInput reads. The test sets P back to 0 at its end so that later tests do not see it
    // held.
    auto* pState = const_cast<Uint8*>(SDL_GetKeyboardState(&nKeys));
    ASSERT_GT(nKeys, SDL_SCANCODE_P);
    pState[SDL_SCANCODE_P] = 1;

    m_input.ReadKeyboard();
    EXPECT_TRUE(m_input.IsKeyDown(KeyCode::P));
    EXPECT_FALSE(m_input.IsKeyDown(KeyCode::Escape));

    // While captured, ReadKeyboard reports keys up even though SDL's state still holds P. Ending
    // the capture brings P back at the next read.
    m_input.SetKeyboardCaptured(true);
    m_input.ReadKeyboard();
    EXPECT_FALSE(m_input.IsKeyDown(KeyCode::P));

    m_input.SetKeyboardCaptured(false);
    m_input.ReadKeyboard();
    EXPECT_TRUE(m_input.IsKeyDown(KeyCode::P));
    // Codes outside 0 to 255 read as up.
    EXPECT_FALSE(m_input.IsKeyDown(-1));
    EXPECT_FALSE(m_input.IsKeyDown(256));
    pState[SDL_SCANCODE_P] = 0;
}

} // namespace
