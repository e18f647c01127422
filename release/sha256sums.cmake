# Install step: SHA256SUMS.txt over every other file of the installed folder,
# one line a file in the form that sha256sum -c reads (the digest, two blanks,
# the path with forward slashes), sorted by path, with CR LF line ends.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
list(REMOVE_ITEM files SHA256SUMS.txt)
list(SORT files)
set(sums "")
foreach(file IN LISTS files)
  file(SHA256 "${root}/${file}" digest)
  string(APPEND sums "${digest}  ${file}\r\n")
endforeach()
message(STATUS "Installing: ${root}/SHA256SUMS.txt")
file(WRITE "${root}/SHA256SUMS.txt" "${sums}")
