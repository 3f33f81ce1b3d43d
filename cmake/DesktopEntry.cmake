# Run by `cmake --install`: installs the desktop entry with its Exec and TryExec naming the program by the path that it is
# installed at. The prefix is known only now, and a staging DESTDIR is no part of that path. Given by Install.cmake:
# entry_source, program (relative to the prefix, or absolute) and applications (likewise). Nothing is written into the
# build folder, which `sudo cmake --install` would leave to root.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
# A relative prefix is taken from the working folder, as the installed files are: the entry must start the program
# from wherever the menu runs it.
set(prefix "${CMAKE_INSTALL_PREFIX}")
cmake_path(ABSOLUTE_PATH prefix BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" NORMALIZE)
if(NOT IS_ABSOLUTE "${program}")
  set(program "${prefix}/${program}")
endif()
if(NOT IS_ABSOLUTE "${applications}")
  set(applications "${prefix}/${applications}")
endif()

# The entry's values escape a backslash. Exec is a command line besides: an argument with a blank or another reserved
# character is quoted, and in it a quote, a backtick, a dollar and a backslash are escaped; a percent sign is doubled.
set(exec "${program}")
if(exec MATCHES "[^-A-Za-z0-9_/.,+=:@%]")
  string(REPLACE [[\]] [[\\]] exec "${exec}")
  string(REPLACE [["]] [[\"]] exec "${exec}")
  string(REPLACE [[`]] [[\`]] exec "${exec}")
  string(REPLACE [[$]] [[\$]] exec "${exec}")
  set(exec "\"${exec}\"")
endif()
string(REPLACE "%" "%%" exec "${exec}")
string(REPLACE [[\]] [[\\]] exec "${exec}")
string(REPLACE [[\]] [[\\]] try_exec "${program}")

file(READ "${entry_source}" entry)
string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=@exec@" entry "${entry}")
string(REGEX REPLACE "\nTryExec=[^\n]*" "\nTryExec=@try_exec@" entry "${entry}")
string(CONFIGURE "${entry}" entry @ONLY)
cmake_path(GET entry_source FILENAME name)
set(installed "$ENV{DESTDIR}${applications}/${name}")
message(STATUS "Installing: ${installed}")
file(WRITE "${installed}" "${entry}")
file(CHMOD "${installed}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${applications}/${name}")
cmake_policy(POP)
