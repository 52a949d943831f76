# mark_tutorial_completed(DIR): a general save in the data folder DIR that has
# the tutorial behind it, so a first start goes straight to the first level
# (a fresh data folder starts in the tutorial).
function(mark_tutorial_completed dir)
  file(WRITE "${dir}/general/general-progression.json" "{\"hasCompletedTutorial\":true}")
endfunction()
