# Puts the medium together from the build (run by the medium target with
# cmake -P; every input comes in as a -D variable). The folder is made anew
# each time, so that nothing of an older medium lingers in it.
foreach(input MEDIUM SOURCE FILES FONTS INSTALLER DRAWER WORDBASE CHOOSER UNINSTALLER WORD_FILE)
    if(NOT DEFINED ${input} OR "${${input}}" STREQUAL "")
        message(FATAL_ERROR "Assemble.cmake needs -D${input}=...")
    endif()
endforeach()

file(REMOVE_RECURSE ${MEDIUM})
file(MAKE_DIRECTORY ${MEDIUM})

# copy_as(SOURCE NAME [PROGRAM]): one file onto the medium under the plan's
# name; a program stays executable.
function(copy_as source name)
    if(NOT EXISTS ${source})
        message(FATAL_ERROR "The medium needs ${source}, which is not there")
    endif()
    get_filename_component(folder ${MEDIUM}/${name} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(COPY_FILE ${source} ${MEDIUM}/${name})
    if(ARGV2 STREQUAL "PROGRAM")
        file(CHMOD ${MEDIUM}/${name} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
             GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    else()
        file(CHMOD ${MEDIUM}/${name} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endif()
endfunction()

# The programs and libraries, under the names the plan gives them.
copy_as(${INSTALLER} installer PROGRAM)
copy_as(${DRAWER} Vorkel.exe PROGRAM)
copy_as(${WORDBASE} wordbase.dll PROGRAM)
copy_as(${CHOOSER} bmpchooser.dll PROGRAM)
copy_as(${UNINSTALLER} UnInst.exe PROGRAM)

# The drawing program's data.
copy_as(${SOURCE}/resources/wordbase/Grammar.HAC grammar.hac)
copy_as(${SOURCE}/resources/wordbase/Synkilde.HAC synkilde.hac)
copy_as(${SOURCE}/resources/wordbase/Ordkilde.HAC ordkilde.hac)
copy_as(${FILES}/vorkel.in_ vorkel.in_)
copy_as(${FILES}/gempoint.cnf gempoint.cnf)
copy_as(${WORD_FILE} ordfil.dat)
copy_as(${FILES}/ordfil.idx ordfil.idx)
copy_as(${SOURCE}/samples/primero.ktd primero.ktd)
copy_as(${SOURCE}/samples/prueba.ktd prueba.ktd)
copy_as(${SOURCE}/resources/web/player.html kryds.class)

# The help: its pages in help/, and Vorkel.chm, the contents page reading
# them from there, for the help shortcut.
file(GLOB pages ${SOURCE}/resources/help/*)
foreach(page ${pages})
    get_filename_component(name ${page} NAME)
    copy_as(${page} help/${name})
endforeach()
file(READ ${SOURCE}/resources/help/index.html contents)
string(FIND "${contents}" "<head>" head)
if(head LESS 0)
    message(FATAL_ERROR "resources/help/index.html has no <head> to put the help folder into")
endif()
string(REPLACE "<head>" "<head>\n<base href=\"help/\">" contents "${contents}")
file(WRITE ${MEDIUM}/Vorkel.chm "${contents}")

# The picture library.
foreach(letter A B C)
    file(GLOB pictures ${SOURCE}/resources/pictures/${letter}/*)
    foreach(picture ${pictures})
        get_filename_component(name ${picture} NAME)
        copy_as(${picture} BMPS/${letter}/${name})
    endforeach()
endforeach()
copy_as(${FILES}/bmps.ext BMPS/bmps.ext)
copy_as(${SOURCE}/resources/pictures/A/sol.bmp Startup.bmp)

copy_as(${FONTS}/LiberationSans-Regular.ttf Fonts/techncln.ttf)
copy_as(${FONTS}/LiberationSans-Italic.ttf Fonts/techncli.ttf)
