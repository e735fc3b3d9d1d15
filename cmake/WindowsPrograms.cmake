# What a Windows program of this project carries and needs (MinGW builds):
# resources (the window's icon, a manifest, the version) and, for the programs
# built against Qt, the DLLs they load at run time.

# The window's own icon in Windows' format, made from the same pictures at
# every size Windows asks for (lists, Explorer's views, the taskbar at each
# scale): the larger ones repeat the pixels of the drawing that divides them,
# so the pixel art stays sharp; 24 divides by neither and is the 32 drawing
# reduced, each pixel the mean of those it covers.
set(TARVOSS_WINDOWS_ICON ${PROJECT_BINARY_DIR}/windows/tarvoss.ico)
# Checked by tests/packaging/windows_icon_test.py.
set(TARVOSS_ICON_SIZES 16 24 32 48 64 128 256)
set(icon16 ${PROJECT_SOURCE_DIR}/ui/icons/tarvoss-16.xpm)
set(icon32 ${PROJECT_SOURCE_DIR}/ui/icons/tarvoss-32.xpm)
find_program(TARVOSS_CONVERT convert REQUIRED DOC "ImageMagick's convert, for the .ico")
add_custom_command(OUTPUT ${TARVOSS_WINDOWS_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/windows
  COMMAND ${TARVOSS_CONVERT}
    ${icon16}
    ( ${icon32} -scale 24x24 )
    ${icon32}
    ( ${icon16} -sample 48x48 )
    ( ${icon32} -sample 64x64 )
    ( ${icon32} -sample 128x128 )
    ( ${icon32} -sample 256x256 )
    ${TARVOSS_WINDOWS_ICON}
  DEPENDS ${icon16} ${icon32}
  COMMENT "Making the Windows icon"
  VERBATIM
)
# The programs in other folders wait for it through this target.
add_custom_target(windows_icon DEPENDS ${TARVOSS_WINDOWS_ICON})

# A prerelease's version has a letter after its numbers.
if(TARVOSS_VERSION_SUFFIX)
  set(TARVOSS_FILE_FLAGS VS_FF_PRERELEASE)
else()
  set(TARVOSS_FILE_FLAGS 0)
endif()

# Gives `target` (the program NAME.exe) its icon, manifest and version resource.
function(tarvoss_windows_resources target description)
  set(TARVOSS_NAME ${target})
  set(TARVOSS_DESCRIPTION ${description})
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources)
  set(TARVOSS_ICON ${TARVOSS_WINDOWS_ICON})
  set(TARVOSS_MANIFEST ${dir}/${target}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.manifest.in ${TARVOSS_MANIFEST} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${dir}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${dir}/${target}.rc)
  add_dependencies(${target} windows_icon)
  set_source_files_properties(${dir}/${target}.rc PROPERTIES
    OBJECT_DEPENDS "${TARVOSS_WINDOWS_ICON};${TARVOSS_MANIFEST}")
endfunction()

# The folders of the DLLs that programs built against Qt load, in
# TARVOSS_DLL_FOLDERS: Qt's own and the compiler's runtime (libstdc++, libgcc,
# winpthreads), which Qt's DLLs import. A program alone in a folder, the
# tool, carries the runtime in it. TARVOSS_QT_PREFIX is the folder Qt is
# installed in, when the build has Qt.
set(TARVOSS_DLL_FOLDERS "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The compiler does not find its runtime DLL ${dll}")
  endif()
  get_filename_component(folder ${path} DIRECTORY)
  list(APPEND TARVOSS_DLL_FOLDERS ${folder})
endforeach()
if(TARGET Qt6::Core)
  get_target_property(core Qt6::Core IMPORTED_LOCATION_RELEASE)
  get_filename_component(folder ${core} DIRECTORY)
  list(APPEND TARVOSS_DLL_FOLDERS ${folder})
  get_filename_component(TARVOSS_QT_PREFIX ${folder} DIRECTORY)
endif()
list(REMOVE_DUPLICATES TARVOSS_DLL_FOLDERS)
