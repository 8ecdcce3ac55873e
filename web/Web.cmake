# The WebAssembly build (emcmake, see docs/web.md): the libraries come from scripts/web-libs and
# are linked by path under the target names the native build finds through pkg-config and CMake,
# so the rest of the build is the same. A bare -lSDL2 would pull in emscripten's own port.
set(PINNET_WEB_LIBS "" CACHE PATH "the folder scripts/web-libs installed the libraries in")
if(NOT EXISTS "${PINNET_WEB_LIBS}/lib/libSDL2.a")
  message(FATAL_ERROR "PINNET_WEB_LIBS (${PINNET_WEB_LIBS}) holds no libraries: run scripts/web-libs and pass -DPINNET_WEB_LIBS=$(scripts/web-libs --path)")
endif()

# Coroutines need tail calls; exceptions are off in emscripten unless asked for.
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call -sALLOW_MEMORY_GROWTH=1)

# Their headers are ours to find before emscripten's own SDL ones, which -isystem would not be.
set(CMAKE_NO_SYSTEM_FROM_IMPORTED ON)

function(pinnet_web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(files)
  foreach(lib ${ARGN})
    list(APPEND files "${PINNET_WEB_LIBS}/lib/${lib}")
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${files}"
    INTERFACE_INCLUDE_DIRECTORIES "${PINNET_WEB_LIBS}/include;${PINNET_WEB_LIBS}/include/SDL2")
endfunction()

pinnet_web_library(PkgConfig::SDL2 libSDL2_ttf.a libharfbuzz.a libfreetype.a libSDL2_image.a libSDL2_mixer.a libSDL2.a)
pinnet_web_library(SQLite::SQLite3 libsqlite3.a)
pinnet_web_library(GTest::gtest libgtest.a)
pinnet_web_library(GTest::gtest_main libgtest_main.a libgtest.a)
pinnet_web_library(GTest::gmock libgmock.a)
pinnet_web_library(nlohmann_json::nlohmann_json)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
set(benchmark_FOUND OFF)

# Programs run under node see the real file system (content, data folders, screenshots).
set(PINNET_WEB_NODE_LINK -sNODERAWFS=1 -sEXIT_RUNTIME=1)
# node's own fetch would be taken for the page's and fail on a file path.
find_program(PINNET_NODE NAMES node nodejs REQUIRED)
set(PINNET_NODE_RUN ${PINNET_NODE} --no-experimental-fetch --stack-size=8192)
set(CMAKE_CROSSCOMPILING_EMULATOR "${PINNET_NODE_RUN}" CACHE STRING "" FORCE)

# The page's program: the content packed beside it, the saved game in IndexedDB (web/shell.js).
function(pinnet_web_page target)
  set(page_link
    -sENVIRONMENT=web -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,addRunDependency,removeRunDependency,UTF8ToString,allocateUTF8OnStack] -lidbfs.js
    # SDL's audio and timers call these; the list is in a file, where no shell reads its $.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-funcs.json
    --pre-js ${CMAKE_SOURCE_DIR}/web/shell.js
    --preload-file ${CMAKE_SOURCE_DIR}/assets@/assets)
  target_link_options(${target} PRIVATE ${page_link})
  set_target_properties(${target} PROPERTIES SUFFIX ".js" LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/shell.js)
  configure_file(${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_CURRENT_BINARY_DIR}/index.html COPYONLY)
endfunction()
