# Platform libraries, all from Debian 12 packages (tools/install-deps.sh).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
find_package(Threads REQUIRED)

# Dear ImGui 1.86 comes as a static library; its SDL and SDL_Renderer
# backends ship as sources that every program compiles itself.
find_library(IMGUI_LIBRARY NAMES imgui REQUIRED)
find_path(IMGUI_INCLUDE_DIR NAMES imgui.h PATH_SUFFIXES imgui REQUIRED)
set(IMGUI_BACKEND_DIR /usr/share/doc/libimgui-dev/examples/backends)
add_library(imgui_sdl STATIC
  ${IMGUI_BACKEND_DIR}/imgui_impl_sdl.cpp
  ${IMGUI_BACKEND_DIR}/imgui_impl_sdlrenderer.cpp)
target_include_directories(imgui_sdl SYSTEM PUBLIC ${IMGUI_INCLUDE_DIR} ${IMGUI_INCLUDE_DIR}/backends)
target_link_libraries(imgui_sdl PUBLIC ${IMGUI_LIBRARY} PkgConfig::STB PkgConfig::SDL2)

find_path(SIMPLEINI_INCLUDE_DIR NAMES SimpleIni.h REQUIRED)
find_path(HTTPLIB_INCLUDE_DIR NAMES httplib.h REQUIRED)
