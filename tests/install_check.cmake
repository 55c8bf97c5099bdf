# Installs into a scratch prefix and checks that a desktop finds the program.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(path bin/zyklomat share/applications/zyklomat.desktop
             share/icons/hicolor/scalable/apps/zyklomat.svg share/icons/hicolor/64x64/apps/zyklomat.png
             share/mime/packages/zyklomat.xml)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
file(READ ${PREFIX}/share/applications/zyklomat.desktop entry)
# %f: the desktop hands over the file that was opened with the program.
foreach(key "Exec=zyklomat %f" "Icon=zyklomat" "Name=" "Comment=" "MimeType=text/x-zyklomat;")
  string(FIND "${entry}" "${key}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "desktop entry lacks ${key}")
  endif()
endforeach()
# The file type the desktop entry names, recognised by its extension.
file(READ ${PREFIX}/share/mime/packages/zyklomat.xml mime)
foreach(key "type=\"text/x-zyklomat\"" "pattern=\"*.zyk\"")
  string(FIND "${mime}" "${key}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "mime package lacks ${key}")
  endif()
endforeach()
