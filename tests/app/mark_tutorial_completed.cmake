# mark_tutorial_completed(DIR): a general save in the data folder DIR that has
# the tutorial behind it, so a first start goes straight to the first level
# (a fresh data folder starts in the tutorial).
function(mark_tutorial_completed dir)
  file(WRITE "${dir}/general/general-progression.json" "{\"hasCompletedTutorial\":true}")
endfunction()

# mark_profile_introduced(DIR): player statistics in the data folder DIR that
# have the profile's introduction behind them, so a start with enough levels
# done goes through the menu without its hint taking the first tap.
function(mark_profile_introduced dir)
  file(WRITE "${dir}/player-stats/player-stats.json" "{\"version\":\"0.1.0\",\"playerProfileFtueSeen\":true}")
endfunction()
