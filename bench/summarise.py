"""Prints bench/run_all.sh's table: each figure's median over the rounds with its spread
(lowest–highest round), beside its floor from the same rounds, the ratio and the goal.
Usage: summarise.py RESULTS ROUNDS   (RESULTS: lines "ROUND NAME VALUE")"""
import statistics
import sys
from collections import defaultdict

samples = defaultdict(lambda: defaultdict(list))
with open(sys.argv[1]) as results:
    for line in results:
        parts = line.split()
        if len(parts) == 3 and parts[2] not in ("", "nan"):
            samples[parts[1]][int(parts[0])].append(float(parts[2]))


def per_round(name):
    """The round's median of `name`, by round."""
    return {r: statistics.median(v) for r, v in samples[name].items() if v}


def spread(values):
    values = sorted(values)
    if not values:
        return "missing"
    return f"{statistics.median(values):9.3f} ({values[0]:.3f}–{values[-1]:.3f})"


rows = []


def ratio_row(label, name, floor, limit, unit):
    """A figure divided by its floor, round by round; the goal is a ratio of at most `limit`."""
    a, b = per_round(name), per_round(floor)
    ratios = [a[r] / b[r] for r in a if r in b and b[r] > 0]
    met = bool(ratios) and statistics.median(ratios) <= limit
    rows.append((label, f"{spread(a.values())} {unit}", f"{spread(b.values())} {unit}",
                 spread(ratios) + "x", f"≤ {limit}x", "met" if met else "MISSED"))


def cpu_row(label, name):
    """CPU while waiting: at most 1 % of a core, and at least 50x below the spinning wait."""
    a, b = per_round(name), per_round("cpu_spin_pct")
    # Below the clock's resolution a wait reads 0; the ratio is then at least spin / 0.1 %.
    ratios = [b[r] / max(a[r], 0.1) for r in a if r in b]
    met = bool(a) and statistics.median(a.values()) <= 1 and bool(ratios) and \
        statistics.median(ratios) >= 50
    rows.append((label, f"{spread(a.values())} %", f"{spread(b.values())} % (spinning)",
                 "÷" + spread(ratios).strip(), "≤ 1 %, ≥ 50x less", "met" if met else "MISSED"))


def limit_row(label, name, limit, unit):
    a = per_round(name)
    met = bool(a) and statistics.median(a.values()) <= limit
    rows.append((label, f"{spread(a.values())} {unit}", "", "", f"≤ {limit} {unit}",
                 "met" if met else "MISSED"))


def nominal_row(label, name, nominal_ms):
    a = per_round(name)
    misses = [abs(v - nominal_ms) for v in a.values()]
    met = bool(misses) and max(misses) <= 50
    rows.append((label, f"{spread(a.values())} ms", f"{nominal_ms} ms (nominal)",
                 f"off by {spread([v - nominal_ms for v in a.values()]).strip()} ms",
                 "within 50 ms", "met" if met else "MISSED"))


ratio_row("Start-up to the logo", "startup_logo_ms", "startup_bare_logo_ms", 1.1, "ms")
ratio_row("  (floor with Qt Multimedia linked)", "startup_logo_ms", "startup_bare_logo_sound_ms",
          1.1, "ms")
ratio_row("Start-up of ppAlbum", "startup_album_ms", "startup_bare_buttons_ms", 1.1, "ms")
ratio_row("Peak memory, whole game", "peak_rss_game_mb", "peak_rss_bare_sound_mb", 1.3, "MB")
ratio_row("Peak memory, album after four heroines", "peak_rss_album_mb", "peak_rss_bare_sound_mb",
          1.3, "MB")
cpu_row("CPU 10 s: title", "cpu_title_pct")
cpu_row("CPU 10 s: stopped calendar", "cpu_calendar_pct")
cpu_row("CPU 10 s: confession", "cpu_confession_pct")
cpu_row("CPU 10 s: album idle", "cpu_album_pct")
limit_row("School years: per day ÷ 10 ms", "school_years_vs_limit", 1.04, "x")
ratio_row("School years per day vs sleep loop", "school_day_ms", "sleep_loop_day_ms", 1.04, "ms")
limit_row("  overhead per day, median", "day_overhead_median_ms", 0.3, "ms")
limit_row("  overhead per day, 99th percentile", "day_overhead_p99_ms", 2, "ms")
limit_row("  the 10 ms sleep's lateness, median", "sleep_late_median_ms", 0.3, "ms")
limit_row("  lateness of a relative nanosleep", "sleep_late_relative_ms", 0.3, "ms")
limit_row("  ... of an absolute clock_nanosleep", "sleep_late_absolute_ms", 0.3, "ms")
limit_row("  ... the same with 1 us timer slack", "sleep_late_absolute_slack1us_ms", 0.3, "ms")
ratio_row("Loading the 26 event pictures", "pictures_load_ms", "pictures_read_ms", 3, "ms")
a = per_round("flight_paints_per_pass_min")
rows.append(("Album flight: paints per pass (worst)", spread(a.values()), "1 per pass", "",
             "≥ 1", "met" if a and min(a.values()) >= 1 else "MISSED"))
nominal_row("Timer: logo hidden after load", "logo_shown_ms", 4800)
nominal_row("Timer: opening scene 1", "scene1_shown_ms", 6400)
nominal_row("Timer: opening scene 2", "scene2_shown_ms", 3000)
nominal_row("Timer: staff roll tick 200", "staff_roll_tick200_ms", 20000)

widths = [max(len(r[i]) for r in rows) for i in range(6)]
header = ("Figure", "median (min–max)", "floor, same rounds", "ratio", "goal", "")
for row in [header] + rows:
    print(" | ".join(cell.ljust(w) for cell, w in zip(row, widths)).rstrip())
