# The warnings every C++ target of the project builds with: the show, its tests and tools, and
# the picture generator.
if(MSVC)
  add_compile_options(/W4)
else()
  # -Wconversion: a silent narrowing (a 64-bit count into a double or an int) is written out.
  add_compile_options(-Wall -Wextra -Wpedantic -Wconversion)
endif()
if(SHOW_WERROR)
  if(MSVC)
    add_compile_options(/WX)
  else()
    add_compile_options(-Werror)
  endif()
endif()
