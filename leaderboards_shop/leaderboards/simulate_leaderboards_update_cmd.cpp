/*
 * Brings the leaderboards forward from their last update to the present, on a thread of its own or
 * within the call. A run is prepared from a copy of the live record, worked on without touching
 * that record, and then finished: the copy replaces the live one if the work ran to its end and
 * the same record is still in service. Gaps under a day are walked by the hour, longer ones by the
 * day, and both use the same new-day transition. The Simulating flag keeps a second run from
 * starting until the first is finished.
 */
#include "leaderboards_shop/leaderboards/simulate_leaderboards_update_cmd.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/text/invariant_text.h"
#include "foundation/events/main_thread_dispatcher_ctrl.h"
#include "leaderboards_shop/leaderboards/churn_bots_for_new_day_cmd.h"
#include "leaderboards_shop/leaderboards/create_leaderboard_bot_qry.h"
#include "leaderboards_shop/leaderboards/create_league_cmd.h"
#include "leaderboards_shop/leaderboards/finish_league_cmd.h"
#include "leaderboards_shop/leaderboards/is_league_finished_qry.h"
#include "leaderboards_shop/leaderboards/is_monthly_leaderboard_finished_qry.h"
#include "leaderboards_shop/leaderboards/leaderboard_events.h"
#include "leaderboards_shop/leaderboards/leaderboards_config_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_progression_service.h"
#include "leaderboards_shop/leaderboards/leaderboards_simulation_state.h"
#include "leaderboards_shop/leaderboards/leaderboards_timer_commands.h"
#include "leaderboards_shop/leaderboards/reset_monthly_leaderboards_cmd.h"
#include "leaderboards_shop/leaderboards/run_day_simulation_for_bot_cmd.h"
#include "leaderboards_shop/leaderboards/run_session_simulation_for_bot_cmd.h"
#include "leaderboards_shop/leaderboards/schedule_leaderboards_day_simulation_cmd.h"
#include "round/progression/chapter_progression_service.h"

namespace lexiburst {

namespace {

constexpr std::int64_t TicksPerHour = engine::DateTime::TicksPerSecond * 3600;
constexpr int HighestNiceness = -20;
constexpr const char* WaitingForSaveLine = "[Leaderboard] Waiting for save before simulating";

// Rounds towards minus infinity, where plain division rounds towards zero. A clock 10 minutes back
// is then -1 hours rather than 0, which lets the update tell it from a short wait.
std::int64_t FloorDivide(std::int64_t value, std::int64_t by) {
    const std::int64_t quotient = value / by;
    return (value % by != 0 && (value < 0) != (by < 0)) ? quotient - 1 : quotient;
}

const char* BoolText(bool value) { return value ? "true" : "false"; }

void NameAndRaiseThisThread() {
    // The system takes at most 15 bytes of a thread's name.
    const std::string name = std::string(SimulateLeaderboardsUpdateCmd::ThreadName).substr(0, 15);
    pthread_setname_np(pthread_self(), name.c_str());
    // Asked for, not required: without the right to raise it the run simply
    // goes at normal priority.
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), HighestNiceness);
}

// One run: everything it works on is its own.
struct Run {
    explicit Run(const TrackedRandom& generator) : random(generator) {}

    bool forceRequireSave = false;
    // The live model when the run started: the copy replaces it only if it
    // is still the one in the service.
    std::shared_ptr<LeaderboardProgressionDataModel> original;
    std::shared_ptr<LeaderboardProgressionDataModel> data;
    std::shared_ptr<const LeaderboardsConfigDataModel> config;
    TrackedRandom random;
    engine::DateTime simulationTime;
    int totalLevelProgress = 0;
    LeaderboardsSimulationEffects effects;
    std::shared_ptr<std::atomic<bool>> discarded = std::make_shared<std::atomic<bool>>(false);

    // Written by the work, read by the end step after it (the hand-over
    // through the main-thread queue orders the two).
    SimulateLeaderboardsUpdateCmd::UpdateResult result;
    // Stays false after a stop or an exception, and then the copy is thrown away.
    bool whole = false;
    double elapsedMilliseconds = 0.0;

    LeaderboardsSimulationContext Context() {
        return LeaderboardsSimulationContext{*data, *config, random, simulationTime, totalLevelProgress, &effects};
    }
};

// Gathers what the work needs while still on the calling thread. Without a config or a live record
// there is nothing to simulate and no run comes back.
std::shared_ptr<Run> Prepare(bool forceRequireSave) {
    const auto& config = LeaderboardsConfigState::Config();
    const auto& live = LeaderboardsProgressionService::ProgressionData();
    if (!config || !live) return nullptr;
    auto run = std::make_shared<Run>(LeaderboardsSimulationState::SimulationRandom());
    run->forceRequireSave = forceRequireSave;
    run->original = live;
    run->data = live->Copy();
    run->config = config;
    run->simulationTime = LeaderboardsSimulationState::SimulationTime();
    const auto& chapters = ChapterProgressionService::ProgressionData();
    run->totalLevelProgress = chapters ? chapters->totalLevelProgress : 0;
    return run;
}

// The part that may run on the simulation thread: it touches nothing but
// the run and the save service's saving flag.
void Work(Run& run, const std::stop_token& stop, bool waitForSave) {
    if (waitForSave && LeaderboardsProgressionService::ProgressionService().Saving()) {
        engine::Log::Info(WaitingForSaveLine);
        while (LeaderboardsProgressionService::ProgressionService().Saving() && !stop.stop_requested())
            std::this_thread::sleep_for(std::chrono::milliseconds(SimulateLeaderboardsUpdateCmd::SaveWaitPollMilliseconds));
    }
    engine::Log::Info(WaitingForSaveLine);
    const auto started = std::chrono::steady_clock::now();
    // An exception leaving a thread's function would end the program. Caught here, it leaves the
    // run not whole, and the end step still comes.
    try {
        run.result = SimulateLeaderboardsUpdateCmd::Execute_Internal(run.Context(), stop);
        // Asked after the work, since a stop makes the simulation return early with the data half
        // advanced.
        run.whole = !stop.stop_requested();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Leaderboard] Simulation failed: ") + e.what());
    } catch (...) {
        engine::Log::Error("[Leaderboard] Simulation failed");
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - started;
    run.elapsedMilliseconds = elapsed.count();
}

void TakeBack(Run& run, LeaderboardProgressionDataModel& live) {
    // Assigned into the live record, so that whoever holds the model keeps
    // holding the current one.
    live = std::move(*run.data);
    // The stars the player collected during the run belong to the league and
    // month in force now.
    const int stars = std::exchange(LeaderboardsSimulationState::PendingPlayerStars, 0);
    // If the run closed one league and opened another, these stars count in the new one. Without a
    // league they count for the month alone.
    if (live.league) live.league->starsEarned += stars;
    live.monthlyLeaderboardStarsEarned += stars;
    // The generator moves on together with the data it produced, both in memory and in the saved
    // state, so the next run goes on from there.
    LeaderboardsSimulationState::SetSimulationRandom(run.random);
    live.randomState = run.random.Save();
}

// The end step, on the main thread.
void Finish(const std::shared_ptr<Run>& run) {
    if (run->discarded->load()) return;  // quitting took the run down already
    if (auto& thread = LeaderboardsSimulationState::SimulationThread) {
        // A thread cannot join itself, hence the id check. The join is short, as queuing this step
        // is the last thing the thread does.
        if (thread->joinable() && thread->get_id() != std::this_thread::get_id()) thread->join();
        thread.reset();
    }
    const auto& live = LeaderboardsProgressionService::ProgressionData();
    // The same pointer shows that the record was not swapped for another during the run. If it
    // was, the result belongs to the old one and is dropped.
    const bool take = run->whole && live && live == run->original;
    try {
        if (take) {
            TakeBack(*run, *live);
            if (run->result.restartTimer) LeaderboardsTimerCommands::RestartTimer();
            // Effects collected during the work run here, on the main thread and after the new
            // data is in place, so they see the result.
            for (auto& effect : run->effects.Take()) effect();
            if (run->result.simulated || run->forceRequireSave)
                LeaderboardsProgressionService::ProgressionService().MarkSaveDirty(true);
            if (run->result.simulated) {
                LeaderboardsSimulationState::SimulationDirty.store(true);
                LeaderboardEvents::SimulationUpdate.Raise();
            }
        }
    } catch (const std::exception& e) {
        // Logged and not passed on, so that the clean-up below still frees the way for the next
        // run.
        engine::Log::Exception(e, "[Leaderboard] End of simulation");
    }
    LeaderboardsSimulationState::PendingPlayerStars = 0;
    LeaderboardsSimulationState::RunDiscarded.reset();
    LeaderboardsSimulationState::Simulating.store(false);
    const double milliseconds = std::round(run->elapsedMilliseconds * 1000.0) / 1000.0;
    engine::Log::Info("[Leaderboard] End Simulation: time taken = " + engine::FormatInvariant(milliseconds) + " ms");
    // Comes after the flag is cleared, because Begin turns down any run while it is set.
    LeaderboardsSimulationState::RunIdleActions();
}

// Common start of both ways to run. The flag goes up only once a run exists, so a refusal leaves
// no flag to undo.
std::shared_ptr<Run> Begin(bool forceRequireSave) {
    if (!LeaderboardsConfigState::IsEnabled() || LeaderboardsSimulationState::Simulating.load()) return nullptr;
    SimulateLeaderboardsUpdateCmd::InitializeOnMainThread();
    auto run = Prepare(forceRequireSave);
    if (!run) return nullptr;
    LeaderboardsSimulationState::Simulating.store(true);
    LeaderboardsSimulationState::RunDiscarded = run->discarded;
    return run;
}

}  // namespace

void SimulateLeaderboardsUpdateCmd::Execute(bool forceRequireSave) {
    auto run = Begin(forceRequireSave);
    if (!run) return;
    LeaderboardsSimulationState::HookQuit();
    try {
        LeaderboardsSimulationState::SimulationThread = std::make_unique<std::jthread>([run](std::stop_token stop) {
            NameAndRaiseThisThread();
            Work(*run, stop, true);
            // Queued even after a failure or a stop: Finish is what clears the flag and the
            // thread.
            MainThreadDispatcherCtrl::Enqueue([run] { Finish(run); });
        });
    } catch (const std::system_error& e) {
        engine::Log::Error(std::string("[Leaderboard] The simulation thread could not start: ") + e.what());
        // No thread means no Finish, so the state set by Begin is undone here and the idle actions
        // still get their turn.
        LeaderboardsSimulationState::RunDiscarded.reset();
        LeaderboardsSimulationState::Simulating.store(false);
        LeaderboardsSimulationState::RunIdleActions();
    }
}

void SimulateLeaderboardsUpdateCmd::ExecuteSynchronously(bool forceRequireSave) {
    auto run = Begin(forceRequireSave);
    if (!run) return;
    // An asynchronous save ends on the main thread, which this call holds:
    // waiting for it here would never end, and the run works on its own copy.
    Work(*run, {}, false);
    // The work had an empty stop token, which never asks for a stop, so only an exception keeps
    // the result from being whole.
    Finish(run);
}

void SimulateLeaderboardsUpdateCmd::InitializeOnMainThread() { CreateLeaderboardBotQry::InitializeOnMainThread(); }

SimulateLeaderboardsUpdateCmd::UpdateResult SimulateLeaderboardsUpdateCmd::Execute_Internal(
    const LeaderboardsSimulationContext& context, const std::stop_token& stop) {
    UpdateResult result;
    if (!context.config.enabled || !context.data.initialised) return result;
    const engine::DateTime last = context.data.lastLeaderboardUpdateTimestamp.DateTime();
    const std::int64_t elapsed = (context.simulationTime - last).count();
    // Set before the hour checks, so the timer is restarted even when no full hour has passed or
    // the clock went back.
    result.restartTimer = true;
    const std::int64_t hours = FloorDivide(elapsed, TicksPerHour);
    if (hours < 0) {
        engine::Log::Error(
            "[Leaderboard] Detected time travel into the past. This is illegal amongst all space time continuum "
            "authorities.");
        return result;
    }
    if (hours == 0) return result;
    const std::int64_t days = FloorDivide(elapsed, engine::DateTime::TicksPerDay);
    if (days <= 0)
        SimulateHours(context, static_cast<int>(hours), last, stop);
    else
        SimulateDays(context, static_cast<int>(days), last, stop);
    // Also reached after a stop; the whole flag in Work keeps such a result out.
    result.simulated = true;
    return result;
}

void SimulateLeaderboardsUpdateCmd::SimulateHours(const LeaderboardsSimulationContext& context, int hours,
                                                  const engine::DateTime& last, const std::stop_token& stop) {
    engine::Log::Info("[Leaderboard] Simulating " + std::to_string(hours) + " hours. starting time: " + LogText(last));
    engine::DateTime t = last;
    engine::DateTime lastDay = last.Date();
    for (int i = 0; i < hours; ++i) {
        if (stop.stop_requested()) return;
        // Steps keep the minutes of the last update: from 22:40, three steps reach 23:40, 00:40
        // and 01:40.
        t = t + engine::DateTime::Ticks(TicksPerHour);
        engine::Log::Info("[Leaderboard] Simulating hour " + std::to_string(i) + ". current time: " + LogText(t));
        // The day changes before the hour is played, so sessions at hour 0 come from the new day's
        // plan.
        if (t.Date() != lastDay) {
            lastDay = t.Date();
            TransitionToNewDay(context, t, true, true);
        }
        const int hour = t.Hour();
        for (auto& [guid, bot] : context.data.bots) {
            if (!bot || !bot->IsActive() || !bot->activity || !bot->activity->activeThisDay) continue;
            const auto& sessions = bot->activity->sessionPlans;
            const auto session = sessions.find(hour);
            if (session == sessions.end()) continue;
            const BotActivitySessionDataModel played = session->second;
            RunSessionSimulationForBotCmd::Execute(context, *bot, played, true);
        }
    }
    // Ends on the last full hour walked, so the minutes left over count towards the next update.
    context.data.lastLeaderboardUpdateTimestamp.SetDateTime(t);
}

void SimulateLeaderboardsUpdateCmd::SimulateDays(const LeaderboardsSimulationContext& context, int days,
                                                 const engine::DateTime& last, const std::stop_token& stop) {
    auto& data = context.data;
    std::int64_t detailed = 0;
    if (data.league) {
        const engine::DateTime end = data.league->leagueStartTimeStamp.DateTime().AddDays(
            static_cast<double>(context.Leagues().daysPerLeague));
        // Full days left until the league ends. With the end on the 8th at 00:00 and the last
        // update on the 5th at 10:00 this is 2: two days in detail, the rest in bulk. Without a
        // league, or past its end, every day goes in bulk.
        detailed = FloorDivide((end - last).count(), engine::DateTime::TicksPerDay);
    }
    engine::Log::Info("[Leaderboard] Simulating " + std::to_string(days) + " days. starting day: " + LogText(last) +
                      " | detailed days: " + std::to_string(detailed));
    for (int i = 0; i < days; ++i) {
        if (stop.stop_requested()) return;
        const engine::DateTime t = last.AddDays(static_cast<double>(i + 1));
        bool scheduleDaySessions = false;
        if (detailed <= 0) {
            engine::Log::Info("[Leaderboard] Simulating day " + std::to_string(i) + " in bulk. date: " + LogText(t));
            for (auto& [guid, bot] : data.bots) {
                if (!bot || !bot->IsActive()) continue;
                if (context.random.NextDouble() <= bot->attributes.percentageDaysPlayed)
                    RunDaySimulationForBotCmd::BulkDay(context, *bot);
            }
        } else {
            engine::Log::Info("[Leaderboard] Simulating day " + std::to_string(i) + " in detail. date: " + LogText(t));
            for (auto& [guid, bot] : data.bots) {
                if (!bot || !bot->IsActive() || !bot->activity || !bot->activity->activeThisDay) continue;
                RunDaySimulationForBotCmd::DetailedDay(context, *bot);
            }
            // On the last detailed day no sessions are planned, as the next day is bulk and draws
            // its own totals.
            scheduleDaySessions = detailed != 1;
            detailed -= 1;
        }
        ClearPendingBotSessionsCmd::Execute(context);
        TransitionToNewDay(context, t, scheduleDaySessions, false);
    }
    // Plans the present day, so that later hourly updates find sessions to play.
    ScheduleLeaderboardsDaySimulationCmd::Execute(context, context.simulationTime);
    if (data.league && data.league->leagueCreationPending) {
        // A league that ended on the way is followed by one new league at the present time, not by
        // one for each span passed.
        data.league->leagueCreationPending = false;
        CreateLeagueCmd::Execute(context, context.simulationTime, data.league->pendingLeagueCompletionOutcome);
    }
    // Whole days only: after 50 hours this is 48 hours on, and the other 2 stay for the next
    // update.
    data.lastLeaderboardUpdateTimestamp.SetDateTime(last.AddDays(static_cast<double>(days)));
}

// The planning comes last, so it covers the bots as the league and month steps leave them. The
// hourly walk lets a new league start here; the daily walk has it wait until its days are done.
void SimulateLeaderboardsUpdateCmd::TransitionToNewDay(const LeaderboardsSimulationContext& context,
                                                       const engine::DateTime& day, bool scheduleDaySessions,
                                                       bool allowLeagueStart) {
    engine::Log::Info("[Leaderboard] Transitioning to new day: " + LogText(day) +
                      " | scheduleDaySessions: " + BoolText(scheduleDaySessions) +
                      " | allowLeagueStart: " + BoolText(allowLeagueStart));
    auto& data = context.data;
    SimulatePlayerLeagueAutoPromotionCmd::Execute(context, day, allowLeagueStart);
    ChurnBotsForNewDayCmd::Execute(context, day);
    RebuildLeagueForNewDayCmd::Execute(context);
    if (IsMonthlyLeaderboardFinishedQry::Execute(data, day)) ResetMonthlyLeaderboardsCmd::Execute(context, day);
    if (IsLeagueFinishedQry::Execute(data, context.Leagues(), day)) {
        FinishLeagueCmd::Execute(context);
        if (allowLeagueStart)
            CreateLeagueCmd::Execute(context, day, data.league->pendingLeagueCompletionOutcome);
        else
            data.league->leagueCreationPending = true;
    }
    if (scheduleDaySessions)
        ScheduleLeaderboardsDaySimulationCmd::Execute(context, day);
    else
        ClearPendingBotSessionsCmd::Execute(context);
}

// Drops the part below a second: 12:30:45.678 is written as 12:30:45. The monthly reset takes the
// first ten characters of this text as its date, so the date has to stay in front.
std::string SimulateLeaderboardsUpdateCmd::LogText(const engine::DateTime& time) {
    const std::int64_t ticks = time.TicksValue();
    return engine::DateTime(ticks - ticks % engine::DateTime::TicksPerSecond, engine::DateTimeKind::Unspecified)
        .ToIso8601();
}

}  // namespace lexiburst
