# Compiles the configured Windows resource script with windres, reads the compiled resources back
# as text, and checks the icon group and the version that a Windows build carries.
#
#   cmake -DWINDRES=<windres> -DPREPROCESSOR=<c compiler> -DSCRIPT=<.rc> -DOUT=<.res>
#         -DVERSION_TEXT=<1.00> -P windows_resource_check.cmake

execute_process(
    COMMAND "${WINDRES}" "--preprocessor=${PREPROCESSOR}" --preprocessor-arg=-E
        --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED -i "${SCRIPT}" -O res -o "${OUT}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "windres could not compile ${SCRIPT} (${result}):\n${output}")
endif()
execute_process(COMMAND "${WINDRES}" -i "${OUT}" -O rc
    RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "windres could not read back ${OUT} (${result}):\n${errors}")
endif()

set(failures)
foreach(wanted IN ITEMS
        "\"IDI_ICON1\" 14 /* RT_GROUP_ICON */"
        "/* Has 3 elements.  */"
        "\"\\040\\040\\002\\000\", 1, 1,"
        "\"\\040\\040\\020\\000\", 1, 4,"
        "\"\\020\\020\\020\\000\", 1, 4,"
        " FILEVERSION 1, 0, 0, 0\n"
        " PRODUCTVERSION 1, 0, 0, 0\n"
        "BLOCK \"041904B0\""
        "VALUE \"FileVersion\", \"${VERSION_TEXT}\"\n"
        "VALUE \"ProductVersion\", \"${VERSION_TEXT}\"\n"
        "VALUE \"ProductName\", \"Pomvarel!\"\n"
        "VALUE \"FileDescription\", L\""
        "VALUE \"Translation\", 0x419, 1200\n")
    string(FIND "${text}" "${wanted}" at)
    if(at EQUAL -1)
        list(APPEND failures "${wanted}")
    endif()
endforeach()
if(failures)
    string(REPLACE ";" "\n  " missing "${failures}")
    message(FATAL_ERROR "the compiled resources lack:\n  ${missing}\nThey read:\n${text}")
endif()
message(STATUS "${SCRIPT}: icon group of three images, version ${VERSION_TEXT}")
