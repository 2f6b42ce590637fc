// The window under SDL's offscreen driver: real SDL events in, engine events out.

#include "engine/render/Window.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// A failed open is recorded with the window's own error text, yet the null pointer is still
// returned: gtest's ASSERT macros need a void function. Callers therefore check the result with
// ASSERT_TRUE before they dereference it.
std::unique_ptr<Window> OpenHidden(Vec2i size) {
    WindowOptions options;
    options.size = size;
    options.hidden = true;
    options.frameRate = 0;
    std::string error;
    auto window = Window::Open(options, &error);
    EXPECT_TRUE(window) << error;
    return window;
}

// SDL copies the event into its queue, so the parameter may die on return. SDL_PushEvent gives 1
// for a queued event, 0 for a filtered one and a negative number on error. A failed ASSERT leaves
// just this helper, and the calling test runs on.
void Push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// Positions are in SDL's window pixels, counted from the top left. Motion and button events use
// different members of the SDL_Event union, so the type decides which one is filled; for motion
// the button argument is ignored.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y;
    } else {
        e.button.x = x, e.button.y = y, e.button.button = button;
    }
    return e;
}

// Touch positions are fractions of the window, not pixels as for the mouse: (0.5, 0.25) in a 100
// by 200 window is 50 pixels across and 50 down.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

} // namespace

TEST(Window, OpensAtTheAskedSizeAndFitsTheDisplayOtherwise) {
    auto window = OpenHidden({90, 160});
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Size(), Vec2i(90, 160));
    EXPECT_EQ(Screen::Size(), Vec2i(90, 160));
    // Closes the first window before the second one opens, so the two never exist together.
    window.reset();

    WindowOptions fit;
    fit.hidden = true;
    auto fitted = Window::Open(fit);
    ASSERT_TRUE(fitted);
    Vec2i size = fitted->Size();
    EXPECT_LT(size.x, size.y) << "portrait";
    // The cast keeps this from being an integer division, which would give 0 for a portrait size.
    // The tolerance leaves room for sizes rounded to whole pixels.
    EXPECT_NEAR(static_cast<float>(size.x) / size.y, 9.f / 16.f, 0.01f);
    SDL_Rect usable{};
    // SDL answers this query only while its video subsystem is running, so it comes while the
    // fitted window is still open.
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    EXPECT_LE(size.y, usable.h);
}

// Thirteen SDL events go in and eight engine events must come out. The five dropped are the right
// button press, both events of finger 8, the key repeat and the A key.
TEST(Window, TranslatesPointerTouchKeysAndFocus) {
    auto window = OpenHidden({100, 200});
    ASSERT_TRUE(window);
    window->PollEvents(); // whatever opening the window queued

    Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    Push(Mouse(SDL_MOUSEMOTION, 15, 30));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 15, 30, SDL_BUTTON_RIGHT)); // not the pointer
    Push(Mouse(SDL_MOUSEBUTTONUP, 15, 30));
    // One finger is the pointer; a second one is ignored while the first is down.
    Push(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    Push(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    Push(Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f));
    Push(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    Push(Key(SDL_KEYDOWN, SDLK_ESCAPE, true)); // held: no new press
    Push(Key(SDL_KEYDOWN, SDLK_a));
    Push(Key(SDL_KEYUP, SDLK_ESCAPE));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);

    std::vector<WindowEvent> events = window->PollEvents();
    using T = WindowEventType;
    // In the 200 pixel high window a press at y 20 comes out as 200 - 20 = 180, and a finger
    // lifted at 0.5 as 200 - 100 = 100. Positions are compared for key and quit events too, so
    // those must carry zero.
    struct Expected {
        T type;
        Vec2 at;
    };
    // Pixels from the bottom left: y flips.
    const Expected expected[] = {
        {T::PointerDown, {10, 180}},
        {T::PointerMove, {15, 170}},
        {T::PointerUp, {15, 170}},
        {T::PointerDown, {50, 150}},
        {T::PointerUp, {50, 100}},
        {T::BackDown, {}},
        {T::BackUp, {}},
        {T::Quit, {}},
    };
    // Has to stop the test on a mismatch, because the loop below indexes the expected table by the
    // number of events received.
    ASSERT_EQ(events.size(), std::size(expected));
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].type, expected[i].type) << i;
        EXPECT_NEAR(events[i].position.x, expected[i].at.x, 1e-3f) << i;
        EXPECT_NEAR(events[i].position.y, expected[i].at.y, 1e-3f) << i;
    }
}

// Three focus events are pushed and two come out: the second loss changes nothing, so it is not
// reported again. The poll before the pushes drains what opening the window queued, which could
// otherwise upset the count.
TEST(Window, ReportsFocusChangesOnce) {
    auto window = OpenHidden({64, 64});
    ASSERT_TRUE(window);
    window->PollEvents();
    auto focus = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    };
    Push(focus(SDL_WINDOWEVENT_FOCUS_LOST));
    Push(focus(SDL_WINDOWEVENT_FOCUS_LOST));
    Push(focus(SDL_WINDOWEVENT_FOCUS_GAINED));
    std::vector<WindowEvent> events = window->PollEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, WindowEventType::FocusLost);
    EXPECT_EQ(events[1].type, WindowEventType::FocusGained);
    EXPECT_TRUE(window->IsFocused());
}

TEST(RenderContext, FailsWithAClearMessageWithoutADisplay) {
    std::string error;
    auto context = RenderContext::Create(&error, "no-such-video-driver");
    EXPECT_FALSE(context);
    EXPECT_NE(error.find("No display"), std::string::npos) << error;
    // The next attempt, with a driver that exists, still works.
    EXPECT_TRUE(RenderContext::Create(&error)) << error;
}

// Compiling needs a live context, so it is created first; as the first local it is also destroyed
// after both shaders.
TEST(Shader, CompileErrorsNameTheShaderAndLine) {
    auto context = RenderContext::Create();
    ASSERT_TRUE(context);
    std::vector<std::string> lines;
    // The sink gets a view of the line, so the text is copied into the list. It also holds a
    // reference to that local list, which is why the sink is reset before the test ends.
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) lines.emplace_back(line);
    });
    Shader broken("Puddle", "#ifdef FRAGMENT\nout vec4 c;\nvoid main() {\n  c = vec4(oops);\n}\n#endif\n"
                            "#ifdef VERTEX\nvoid main() { gl_Position = vec4(0.0); }\n#endif\n");
    EXPECT_FALSE(broken.Compile());
    // Compile is not called here: constructing the shader is enough to report the unknown include.
    Shader missing("Pond", "#include \"no-such-chunk\"\n");
    Log::SetSink(nullptr);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Puddle"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(":4"), std::string::npos) << "the line of the mistake: " << lines[0];
    EXPECT_NE(lines.back().find("Pond"), std::string::npos);
    EXPECT_NE(lines.back().find("no-such-chunk"), std::string::npos);
    EXPECT_TRUE(Shader::Lit()->Compile());
    EXPECT_TRUE(Shader::Lit()->Declares("_Color"));
    EXPECT_FALSE(Shader::Lit()->Declares("u_model")) << "engine inputs are not material properties";
}

TEST(Image, SavesAndLoadsPng) {
    Image image(3, 2, {10, 20, 30, 255});
    // The odd pixel sits in the last column and row, so a flipped image would show it elsewhere;
    // flipped vertically, it would land at (2, 0). Its alpha of 128 also shows that colour comes
    // back unscaled by alpha.
    image.SetPixel(2, 1, {200, 100, 50, 128});
    const char* dir = std::getenv("GS_BUILD_DIR");
    std::string path = std::string(dir ? dir : "/tmp") + "/image-test.png";
    ASSERT_TRUE(image.SavePng(path));
    auto loaded = Image::Load(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Width(), 3);
    EXPECT_EQ(loaded->Pixel(2, 1), (Color32{200, 100, 50, 128}));
    EXPECT_EQ(loaded->Pixel(0, 0), (Color32{10, 20, 30, 255}));
    std::remove(path.c_str());
    EXPECT_FALSE(Image::Load(path + ".missing"));
}
