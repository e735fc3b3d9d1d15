# Packs the Windows zip (cmake -P): one top folder with both programs, the
# DLLs and Qt plugins the editor loads, README.txt and the licence notices of
# everything shipped. Called by packaging/CMakeLists.txt with:
#   ZIP STAGE TOP       the zip, a scratch folder, the zip's top folder
#   PROGRAMS            the .exe files
#   PLUGINS             Qt plugins as FOLDER/FILE.dll under PLUGIN_DIR
#   DLL_DIRS            where the DLLs they import are (Qt's, the runtime's)
#   FILES               more files for the top folder (README.txt)
#   NOTICES             pairs NAME.txt SOURCE for the folder licenses/,
#                       written with CR LF line ends
#                       (lists with "|" between their items)
#   OBJDUMP STRIP       the cross build's binutils
cmake_minimum_required(VERSION 3.25)

foreach(list PROGRAMS PLUGINS DLL_DIRS NOTICES)
  string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()

set(top ${STAGE}/${TOP})
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${top} ${top}/licenses)

function(copy_stripped from to)
  execute_process(COMMAND ${STRIP} --strip-unneeded -o ${to} ${from} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

foreach(program IN LISTS PROGRAMS)
  get_filename_component(name ${program} NAME)
  copy_stripped(${program} ${top}/${name})
endforeach()

set(modules "")
foreach(plugin IN LISTS PLUGINS)
  get_filename_component(folder ${plugin} DIRECTORY)
  get_filename_component(name ${plugin} NAME)
  file(MAKE_DIRECTORY ${top}/${folder})
  copy_stripped(${PLUGIN_DIR}/${plugin} ${top}/${folder}/${name})
  list(APPEND modules ${PLUGIN_DIR}/${plugin})
endforeach()

# Every DLL the programs and plugins import, and theirs in turn, that is not
# Windows' own: a DLL found in none of DLL_DIRS is left to the system (wine's
# test of the unpacked zip finds anything missed). Windows compares the names
# without case; the folders here are Linux's, so they are listed and compared.
set(known "")
foreach(dir IN LISTS DLL_DIRS)
  file(GLOB found LIST_DIRECTORIES false "${dir}/*.dll")
  list(APPEND known ${found})
endforeach()
set(queue ${PROGRAMS} ${modules})
set(shipped "")
while(queue)
  list(POP_FRONT queue file)
  execute_process(COMMAND ${OBJDUMP} -p ${file} OUTPUT_VARIABLE imports COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" names "${imports}")
  foreach(entry IN LISTS names)
    string(REPLACE "DLL Name: " "" name "${entry}")
    string(TOLOWER "${name}" name)
    if(name IN_LIST shipped)
      continue()
    endif()
    foreach(candidate IN LISTS known)
      get_filename_component(candidate_name ${candidate} NAME)
      string(TOLOWER "${candidate_name}" candidate_name)
      if(candidate_name STREQUAL name)
        list(APPEND shipped ${name})
        get_filename_component(original_name ${candidate} NAME)
        copy_stripped(${candidate} ${top}/${original_name})
        list(APPEND queue ${candidate})
        break()
      endif()
    endforeach()
  endforeach()
endwhile()

foreach(file IN LISTS FILES)
  file(COPY ${file} DESTINATION ${top})
endforeach()

list(LENGTH NOTICES count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET NOTICES ${i} name)
  list(GET NOTICES ${j} source)
  # In Windows' line ends, as README.txt, for Notepad before Windows 10 1809
  # and for any reader that shows a lone LF as nothing; the last line too.
  file(READ ${source} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  if(NOT text MATCHES "\n$")
    string(APPEND text "\n")
  endif()
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${top}/licenses/${name} "${text}")
endforeach()

file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip ${TOP}
  WORKING_DIRECTORY ${STAGE} COMMAND_ERROR_IS_FATAL ANY)
