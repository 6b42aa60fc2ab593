# Installs the manual page with the examples directory of the prefix that it is installed to, in
# place of the default one that the page in the source tree names. Run at install time, when
# CMAKE_INSTALL_PREFIX is the prefix in force; the install step sets MZL_MANUAL (the page),
# MZL_MANUAL_COPY (where to write the installed form), MZL_DATADIR and MZL_MANDIR (relative to
# the prefix, or absolute) and MZL_VERSION, which the page's header line gets after the name.

function(under_prefix directory result)
  if(IS_ABSOLUTE "${directory}")
    set(${result} "${directory}" PARENT_SCOPE)
  else()
    set(${result} "${CMAKE_INSTALL_PREFIX}/${directory}" PARENT_SCOPE)
  endif()
endfunction()

under_prefix("${MZL_DATADIR}" data_directory)
under_prefix("${MZL_MANDIR}" manual_directory)

# In the page's own markup a backslash is \e and a minus that must stay one (so that the path can
# be copied from the page) is \-.
set(examples "${data_directory}/mazelograf/examples")
string(REPLACE "\\" "\\e" examples "${examples}")
string(REPLACE "-" "\\-" examples "${examples}")

file(READ "${MZL_MANUAL}" page)
string(REPLACE "/usr/local/share/mazelograf/examples" "${examples}" page "${page}")
string(REGEX REPLACE "^(\\.TH [^\n]*)\"mazelograf\"" "\\1\"mazelograf ${MZL_VERSION}\"" page
                     "${page}")
file(WRITE "${MZL_MANUAL_COPY}" "${page}")
file(INSTALL DESTINATION "${manual_directory}/man1" TYPE FILE FILES "${MZL_MANUAL_COPY}")
