include(GNUInstallDirs)

# Installs `source` (relative to the current source folder, or absolute)
# compressed as `name`.gz into `destination`, the way Debian ships manual
# pages and changelogs: gzip at its best, without a name or time stamp, so
# that the same source always gives the same bytes.
function(quillory_install_gzipped source destination name)
  get_filename_component(input "${source}" ABSOLUTE)
  set(output "${CMAKE_CURRENT_BINARY_DIR}/${name}.gz")
  add_custom_command(OUTPUT "${output}"
    COMMAND gzip -9 -n -c "${input}" > "${output}"
    DEPENDS "${input}"
    COMMENT "Compressing ${name}"
    VERBATIM)
  add_custom_target(gzip_${name} ALL DEPENDS "${output}")
  install(FILES "${output}" DESTINATION "${destination}")
endfunction()
