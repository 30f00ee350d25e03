# Cross build for 64-bit Windows with Debian's MinGW-w64 (the POSIX-threads
# variant, g++-mingw-w64-x86-64-posix). Its long double is the x87 80-bit
# format, as on Linux. Programs are linked statically, so they run without
# the MinGW runtime DLLs beside them; when Wine is installed, CTest runs the
# test programs under it.
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ode_mingw_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ode_mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ode_mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${ode_mingw_triple}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ode_mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Debian's wine64 installs its loader outside PATH.
find_program(ODE_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(ODE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ODE_WINE})
endif()
