# Installs the build into a scratch DESTDIR and checks what lands there: the program, its menu
# entry (valid, and pointing at the program and the icon that are installed) and its icons.
#
#   cmake -DBUILD_DIR=<build> -DSTAGE=<dir> -DAPP_ID=<id> -DDESKTOP_FILE_VALIDATE=<tool>
#         -P install_check.cmake

set(prefix /usr)
file(REMOVE_RECURSE "${STAGE}")
set(ENV{DESTDIR} "${STAGE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix ${prefix}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()
set(root "${STAGE}${prefix}")

set(failures)
macro(fail text)
    list(APPEND failures "${text}")
endmacro()

set(program "${root}/bin/pomvarel")
set(entry "${root}/share/applications/${APP_ID}.desktop")
foreach(file IN ITEMS "${program}" "${entry}")
    if(NOT EXISTS "${file}")
        fail("not installed: ${file}")
    endif()
endforeach()
if(EXISTS "${program}")
    execute_process(COMMAND test -x "${program}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        fail("not executable: ${program}")
    endif()
endif()

# Each icon a PNG of its directory's size: the signature, then IHDR's width and height.
foreach(size 48 128)
    set(icon "${root}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
    if(NOT EXISTS "${icon}")
        fail("not installed: ${icon}")
        continue()
    endif()
    file(READ "${icon}" header LIMIT 24 HEX)
    math(EXPR hex_size "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${hex_size}" 2 -1 digits)
    string(LENGTH "${digits}" length)
    math(EXPR pad "8 - ${length}")
    string(REPEAT "0" ${pad} zeros)
    string(TOLOWER "${zeros}${digits}" word)
    if(NOT header STREQUAL "89504e470d0a1a0a0000000d49484452${word}${word}")
        fail("${icon}: not a ${size} x ${size} PNG (header ${header})")
    endif()
endforeach()

if(EXISTS "${entry}")
    execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${entry}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0 OR output MATCHES "error:")
        fail("desktop-file-validate ${entry} (${result}):\n${output}")
    elseif(output)
        message(STATUS "desktop-file-validate: ${output}")
    endif()
    # Read whole: list commands would split the Categories line at its semicolons.
    file(READ "${entry}" content)
    string(PREPEND content "\n")
    foreach(wanted IN ITEMS "Type=Application" "Name=Pomvarel!" "Exec=pomvarel"
                            "Icon=${APP_ID}" "Terminal=false")
        string(FIND "${content}" "\n${wanted}\n" at)
        if(at EQUAL -1)
            fail("${entry}: no line ${wanted}")
        endif()
    endforeach()
    string(FIND "${content}" "\nCategories=Education;Game;KidsGame;\n" at)
    if(at EQUAL -1)
        fail("${entry}: not in the categories Education, Game, KidsGame")
    endif()
    # A Russian comment: Cyrillic letters in UTF-8 begin with the byte 0xD0 or 0xD1.
    string(REGEX MATCH "\nComment=[^\n]*" comment "${content}")
    string(HEX "${comment}" comment_hex)
    if(NOT comment_hex MATCHES "^(..)*(d0|d1)")
        fail("${entry}: no Russian Comment")
    endif()
endif()

if(failures)
    string(REPLACE ";" "\n" text "${failures}")
    message(FATAL_ERROR "${text}")
endif()
message(STATUS "installed and checked under ${STAGE}")
