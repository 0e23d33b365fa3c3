# Sound clips synthesised with sox from data/sounds/make-clips.sh into ${ZV_BUILD_DATA_DIR}/sounds.
# They are made again only when the script changes.
set(zv_sound_names
    click tick bip drop chime explosion popup-open popup-close poof cancel power-up attack-rock
    awesome-power fanfare-low fanfare-mid fanfare-high win lose music-loop)
set(zv_sound_dir "${ZV_BUILD_DATA_DIR}/sounds")
list(TRANSFORM zv_sound_names PREPEND "${zv_sound_dir}/" OUTPUT_VARIABLE zv_sound_files)
list(TRANSFORM zv_sound_files APPEND ".wav")
add_custom_command(
  OUTPUT ${zv_sound_files}
  COMMAND sh "${CMAKE_CURRENT_SOURCE_DIR}/sounds/make-clips.sh" "${zv_sound_dir}"
  DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/sounds/make-clips.sh"
  COMMENT "Synthesising sound clips with sox"
  VERBATIM)
add_custom_target(zv_sounds DEPENDS ${zv_sound_files})
add_dependencies(zv_data zv_sounds)
