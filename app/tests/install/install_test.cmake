# `cmake --install` into a scratch prefix gives a program that works from any
# folder: started elsewhere, the installed orvanta finds the scheme pictures in
# its own data folder (a report of a case with the reheater holds its picture,
# and one without the folder does not), and the menu entry and icon are there.
# cmake -DBUILD=<build tree> -DWORK=<scratch folder> -P install_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/elsewhere ${WORK}/config)
set(prefix ${WORK}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                RESULT_VARIABLE installed OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install: ${installed}\n${err}")
endif()

foreach(file bin/orvanta bin/orvanta-calc share/orvanta/FILE/ppIIpe.jpg
             share/applications/orvanta.desktop)
  if(NOT EXISTS ${prefix}/${file})
    message(SEND_ERROR "not installed: ${file}")
  endif()
endforeach()
file(STRINGS ${prefix}/share/applications/orvanta.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=orvanta %f")
  message(SEND_ERROR "the menu entry starts [${exec}]")
endif()
file(STRINGS ${prefix}/share/applications/orvanta.desktop icon REGEX "^Icon=")
string(REPLACE "Icon=" "" icon "${icon}")
file(GLOB_RECURSE icons ${prefix}/share/icons/*/${icon}.png ${prefix}/share/pixmaps/${icon}.png)
if(NOT icons)
  message(SEND_ERROR "no icon ${icon}.png installed")
endif()

# The reheater with its first placement, whose picture is ppIIpe.jpg.
file(WRITE ${WORK}/elsewhere/case.json "{\"SectionSet\": 4, \"ReheaterPlacement\": 11}\n")
function(report_size out)
  execute_process(
      COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
              --unset=QT_QPA_PLATFORM XDG_CONFIG_HOME=${WORK}/config
              ${prefix}/bin/orvanta case.json --report report.pdf
      WORKING_DIRECTORY ${WORK}/elsewhere RESULT_VARIABLE result ERROR_VARIABLE err TIMEOUT 60)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the installed orvanta --report: exit ${result}\n${err}")
  endif()
  file(SIZE ${WORK}/elsewhere/report.pdf size)
  set(${out} ${size} PARENT_SCOPE)
endfunction()
report_size(with_picture)

# Without its data folder (and none where it was configured to be installed)
# the report leaves the picture out: the size above was the picture's.
file(RENAME ${prefix}/share/orvanta ${WORK}/away)
if(NOT EXISTS ${DATA_DIR}/FILE/ppIIpe.jpg)
  report_size(without_picture)
  math(EXPR picture "${with_picture} - ${without_picture}")
  if(picture LESS 10000)
    message(SEND_ERROR "the report holds no picture: ${with_picture} bytes with the data "
                       "folder, ${without_picture} without")
  endif()
endif()
file(RENAME ${WORK}/away ${prefix}/share/orvanta)
