# Installs the manual page with the data directory (the examples and the list of words to avoid)
# and the printing module's directory of the prefix that it is installed to, in place of the
# default ones that the page in the source tree names. Run at install time, when
# CMAKE_INSTALL_PREFIX is the prefix in force; the install step sets MZL_MANUAL (the page),
# MZL_MANUAL_COPY (where to write the installed form), MZL_DATADIR, MZL_LIBDIR and MZL_MANDIR
# (relative to the prefix, or absolute) and MZL_VERSION, which the page's header line gets after
# the name.

# A prefix given relative is taken from the directory the install runs in, as the files are.
function(under_prefix directory result)
  if(NOT IS_ABSOLUTE "${directory}")
    set(directory "${CMAKE_INSTALL_PREFIX}/${directory}")
  endif()
  get_filename_component(directory "${directory}" ABSOLUTE)
  set(${result} "${directory}" PARENT_SCOPE)
endfunction()

# A path as the page's own markup writes it: a backslash is \e and a minus that must stay one (so
# that the path can be copied from the page) is \-.
function(in_page_markup path result)
  string(REPLACE "\\" "\\e" path "${path}")
  string(REPLACE "-" "\\-" path "${path}")
  set(${result} "${path}" PARENT_SCOPE)
endfunction()

under_prefix("${MZL_DATADIR}" data_directory)
under_prefix("${MZL_LIBDIR}" library_directory)
under_prefix("${MZL_MANDIR}" manual_directory)
in_page_markup("${data_directory}/mazelograf/" share)
in_page_markup("${library_directory}/mazelograf/mazelograf-printing.so" module)

file(READ "${MZL_MANUAL}" page)
string(REPLACE "/usr/local/share/mazelograf/" "${share}" page "${page}")
string(REPLACE "/usr/local/lib/mazelograf/mazelograf-printing.so" "${module}" page "${page}")
string(REGEX REPLACE "^(\\.TH [^\n]*)\"mazelograf\"" "\\1\"mazelograf ${MZL_VERSION}\"" page
                     "${page}")
file(WRITE "${MZL_MANUAL_COPY}" "${page}")
file(INSTALL DESTINATION "${manual_directory}/man1" TYPE FILE FILES "${MZL_MANUAL_COPY}")
