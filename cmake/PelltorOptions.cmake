# Compiler settings for our own code. Third-party sources (the ImGui
# backends) are compiled without them.

if(PELLTOR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

if(PELLTOR_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

function(pelltor_strict target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# pelltor_library(NAME SOURCES... ) : one static library per source folder,
# with the repository's src/ as its include root.
function(pelltor_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  pelltor_strict(${name})
endfunction()
