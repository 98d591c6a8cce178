/*
 * The table of benchmark figures. Each group pairs the figure names that one measuring function
 * reports with that function. RunBenchmark fails when no group has a wanted name, and otherwise
 * calls each group's function whose names include one the command line wants. The table is built
 * on the first call and returned by reference after that.
 */
#include "bench/figures.h"

namespace tessary::bench {

const std::vector<FigureGroup>& FigureGroups()
{
    // A function-local static, so the table is built once, on first use, and the same vector is
    // returned on every call.
    static const std::vector<FigureGroup> groups {
        { { "startup_bare_qt_ms", "startup_plain_qt_ms", "startup_plain_qt_default_ms",
              "startup_shell_ms", "startup_shell_vs_plain", "startup_shell_ratio",
              "startup_normal_ms", "startup_normal_vs_plain", "startup_normal_ratio",
              "startup_normal_rss_ratio", "startup_first_ms", "startup_first_ratio",
              "startup_plain_qt_1m_ms", "startup_normal_1m_ms", "startup_1m_vs_plain" },
            &StartupFigures },
        { { "search_meet_ms", "search_7wild_ms", "scan_baseline_ms", "search_meet_ratio" },
            &SearchFigures },
        { { "add_word_ms", "delete_word_ms", "use_default_ms" }, &EditFigures },
        { { "dedupe_default_ms", "dedupe_max_event_gap_ms", "dedupe_baseline_scaled_ms",
              "dedupe_default_ratio", "devtest_default_ms" },
            &DedupeFigures },
        { { "quit_save_ms" }, &QuitSaveFigure },
        { { "search_1m_ms", "search_max_event_gap_ms", "add_word_1m_ms", "quit_save_1m_ms",
              "max_event_gap_ms" },
            &MillionFigures },
        { { "update_fetch_ms", "qnam_fetch_ms", "update_fetch_ratio", "update_fetch_1mb_ms",
              "qnam_fetch_1mb_ms", "update_fetch_1mb_ratio", "update_fetch_1mb_peak_mb" },
            &UpdateFetchFigures },
        { { "print_help_ms", "print_100_pages_ms", "print_plain_qt_100_pages_ms",
              "print_100_pages_ratio" },
            &PrintFigures },
        { { "spell_mark_help_ms", "spell_load_plain_ms", "help_open_plain_ms",
              "spell_mark_help_ratio", "spell_keystroke_ms", "help_open_max_event_gap_ms" },
            &SpellFigures },
    };
    // Groups are measured in this order, so the startup figures come first in the report.
    return groups;
}

} // namespace tessary::bench
