"""Prints bench/run_all.sh's table: each figure's median over the rounds with its spread
(lowest–highest round), beside its floor from the same rounds, the ratio, the goal and the
number of failed probes. A failed probe is a value recorded as "fail", "nan" or nothing, or a
round in which the figure was not recorded at all; a figure with a failed probe is not met. The
warm-up starts are recorded in round 0; each that failed counts too.
Ends with status 1 if any probe of the table failed.
Usage: summarise.py RESULTS ROUNDS [wine]   (RESULTS: lines "ROUND NAME VALUE"; "wine": the
table of bench/run_wine.sh, the Windows build under Wine)"""
import math
import statistics
import sys
from collections import defaultdict

rounds = range(1, int(sys.argv[2]) + 1)
samples = defaultdict(lambda: defaultdict(list))
failed = defaultdict(int)
recorded = defaultdict(set)
with open(sys.argv[1]) as results:
    for line in results:
        parts = line.split()
        if len(parts) < 2:
            continue
        round_, name = int(parts[0]), parts[1]
        recorded[name].add(round_)
        try:
            value = float(parts[2]) if len(parts) == 3 else math.nan
        except ValueError:
            value = math.nan
        if math.isfinite(value):
            samples[name][round_].append(value)
        else:
            failed[name] += 1


def failures(*names):
    """Failed probes of the figures: failures recorded, and rounds without the figure."""
    return sum(failed[n] + sum(1 for r in rounds if r not in recorded[n]) for n in names)


def per_round(name):
    """The round's median of `name`, by round."""
    return {r: statistics.median(v) for r, v in samples[name].items() if v}


def spread(values):
    values = sorted(values)
    if not values:
        return "missing"
    return f"{statistics.median(values):9.3f} ({values[0]:.3f}–{values[-1]:.3f})"


def verdict(met, failures_):
    if failures_:
        return "NOT MET (failed probes)"
    return "met" if met else "MISSED"


rows = []
in_table = set()


def add(label, value, floor, ratio, goal, failures_, result, *names):
    in_table.update(names)
    rows.append((label, value, floor, ratio, goal, str(failures_), result))


def ratio_row(label, name, floor, limit, unit, information=False):
    """A figure divided by its floor, round by round; the goal is a ratio of at most `limit`,
    or none for a row of information."""
    a, b = per_round(name), per_round(floor)
    ratios = [a[r] / b[r] for r in a if r in b and b[r] > 0]
    met = bool(ratios) and statistics.median(ratios) <= limit
    n = failures(name, floor)
    add(label, f"{spread(a.values())} {unit}", f"{spread(b.values())} {unit}",
        spread(ratios) + "x", "(information)" if information else f"≤ {limit}x", n,
        "information" if information else verdict(met, n), name, floor)


def cpu_row(label, name):
    """CPU while waiting: at most 1 % of a core in every round."""
    a = per_round(name)
    met = bool(a) and max(a.values()) <= 1
    n = failures(name)
    add(label, f"{spread(a.values())} %", "", "", "≤ 1 % every round", n, verdict(met, n), name)


def limit_row(label, name, limit, unit):
    a = per_round(name)
    met = bool(a) and statistics.median(a.values()) <= limit
    n = failures(name)
    add(label, f"{spread(a.values())} {unit}", "", "", f"≤ {limit} {unit}", n, verdict(met, n),
        name)


def nominal_row(label, name, nominal_ms):
    a = per_round(name)
    misses = [abs(v - nominal_ms) for v in a.values()]
    met = bool(misses) and max(misses) <= 50
    n = failures(name)
    add(label, f"{spread(a.values())} ms", f"{nominal_ms} ms (nominal)",
        f"off by {spread([v - nominal_ms for v in a.values()]).strip()} ms", "within 50 ms", n,
        verdict(met, n), name)


if len(sys.argv) > 3 and sys.argv[3] == "wine":
    ratio_row("Start-up to the logo", "startup_logo_ms", "startup_bare_logo_ms", 1.1, "ms")
    ratio_row("  (vs the same as an ordinary window)", "startup_logo_ms",
              "startup_bare_logo_window_ms", 1.1, "ms", information=True)
    ratio_row("Start-up of ppAlbum", "startup_album_ms", "startup_bare_buttons_ms", 1.1, "ms")
    cpu_row("CPU 10 s: title (with Wine's server)", "cpu_title_pct")
    ratio_row("School years vs the bare Qt day", "school_day_ms", "bare_day_ms", 1.0, "ms")
    ratio_row("School years vs a plain sleep loop", "school_day_ms", "school_sleep_loop_day_ms",
              1.04, "ms")
    limit_row("  overhead per day, median", "school_overhead_median_ms", 0.3, "ms")
    limit_row("  the 10 ms sleep's lateness, median", "school_sleep_late_median_ms", 0.3, "ms")
    a = per_round("flight_paints_per_pass_min")
    n = failures("flight_paints_per_pass_min")
    add("Album flight: paints per pass (worst)", spread(a.values()), "1 per pass", "", "≥ 1", n,
        verdict(bool(a) and min(a.values()) >= 1, n), "flight_paints_per_pass_min")
else:
    ratio_row("Start-up to the logo", "startup_logo_ms", "startup_bare_logo_ms", 1.1, "ms")
    ratio_row("  (vs the same, Qt Multimedia linked)", "startup_logo_ms",
              "startup_bare_logo_sound_ms", 1.1, "ms", information=True)
    ratio_row("Start-up of ppAlbum", "startup_album_ms", "startup_bare_buttons_ms", 1.1, "ms")
    ratio_row("Peak memory, whole game", "peak_rss_game_mb", "peak_rss_bare_game_mb", 1.3, "MB")
    ratio_row("  (vs the text alone, no box, no sound)", "peak_rss_game_mb",
              "peak_rss_bare_text_mb", 1.3, "MB", information=True)
    same = sum(1 for r in per_round("floor_fonts_as_game") if r in rounds)
    n = failures("floor_fonts_as_game")
    add("  the floor maps the game's font files", f"{same} of {len(rounds)} rounds", "", "",
        "every round", n, verdict(same == len(rounds), n), "floor_fonts_as_game")
    ratio_row("Peak memory, album after four heroines", "peak_rss_album_mb",
              "peak_rss_bare_buttons_mb", 1.3, "MB")
    cpu_row("CPU 10 s: title", "cpu_title_pct")
    cpu_row("CPU 10 s: stopped calendar", "cpu_calendar_pct")
    cpu_row("CPU 10 s: confession", "cpu_confession_pct")
    cpu_row("CPU 10 s: album idle", "cpu_album_pct")
    ratio_row("School years vs the bare Qt day", "school_day_ms", "bare_day_ms", 1.0, "ms")
    ratio_row("School years vs a plain sleep loop", "school_day_ms", "school_sleep_loop_day_ms", 1.04,
              "ms")
    limit_row("  overhead per day, median", "school_overhead_median_ms", 0.3, "ms")
    limit_row("  overhead per day, 99th percentile", "school_overhead_p99_ms", 2, "ms")
    ratio_row("  overhead per day, median, vs bare", "school_overhead_median_ms",
              "bare_overhead_median_ms", 1.0, "ms", information=True)
    limit_row("  the 10 ms sleep's lateness, median", "school_sleep_late_median_ms", 0.3, "ms")
    ratio_row("  the same vs the bare day's sleep", "school_sleep_late_median_ms",
              "bare_sleep_late_median_ms", 1.0, "ms", information=True)
    limit_row("School years in the whole game ÷ 10 ms", "game_school_years_vs_limit", 1.04, "x")
    ratio_row("  vs a plain sleep loop", "game_school_day_ms", "game_sleep_loop_day_ms", 1.04, "ms")
    limit_row("  overhead per day, median", "game_day_overhead_median_ms", 0.3, "ms")
    limit_row("  overhead per day, 99th percentile", "game_day_overhead_p99_ms", 2, "ms")
    limit_row("  lateness of a relative nanosleep", "sleep_late_relative_ms", 0.3, "ms")
    limit_row("  ... of an absolute clock_nanosleep", "sleep_late_absolute_ms", 0.3, "ms")
    limit_row("  ... the same with 1 us timer slack", "sleep_late_absolute_slack1us_ms", 0.3, "ms")
    ratio_row("Loading the 26 event pictures", "pictures_load_ms", "pictures_read_ms", 3, "ms")
    a = per_round("flight_paints_per_pass_min")
    n = failures("flight_paints_per_pass_min")
    add("Album flight: paints per pass (worst)", spread(a.values()), "1 per pass", "", "≥ 1", n,
        verdict(bool(a) and min(a.values()) >= 1, n), "flight_paints_per_pass_min")
    nominal_row("Timer: logo hidden after load", "logo_shown_ms", 4800)
    nominal_row("Timer: opening scene 1", "scene1_shown_ms", 6400)
    nominal_row("Timer: opening scene 2", "scene2_shown_ms", 3000)
    nominal_row("Timer: staff roll tick 200", "staff_roll_tick200_ms", 20000)

# The warm-up starts before the rounds (round 0): not timed, but each must reach its window.
warm_failures = failed["warmup_start"]
warm = sum(len(v) for v in samples["warmup_start"].values())
add("Warm-up starts (not timed)", f"{warm} on screen", "", "", "all on screen",
    warm_failures, verdict(warm > 0, warm_failures))

widths = [max(len(r[i]) for r in rows) for i in range(7)]
header = ("Figure", "median (min–max)", "floor, same rounds", "ratio", "goal", "failed", "")
for row in [header] + rows:
    print(" | ".join(cell.ljust(w) for cell, w in zip(row, widths)).rstrip())
total_failures = failures(*in_table) + warm_failures
if total_failures:
    print(f"{total_failures} failed probes", file=sys.stderr)
    sys.exit(1)
