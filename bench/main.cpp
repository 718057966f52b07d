// SPDX-License-Identifier: MIT
// xolvik-bench: Google Benchmark's usual flags. The terminal gets a short table, one row per
// benchmark (the median of its repetitions when there are several), and the figures the
// targets of `make bench` follow (bench/targets.py checks them, with the keystrokes and the
// start-up, against the bare dialog); --benchmark_out writes the full results as usual.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

class ShortTable : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Keep the median row of repeated benchmarks and the one row of the others.
            bool repeated = run.repetitions > 1;
            if (repeated ? run.aggregate_name != "median" : run.run_type != Run::RT_Iteration) {
                continue;
            }
            std::string name = run.run_name.str();
            if (run.error_occurred) {
                std::printf("%-26s skipped: %s\n", name.c_str(), run.error_message.c_str());
                continue;
            }
            m_rows[name] = run.counters;
            printRow(name, run.counters);
        }
    }

    void Finalize() override {
        double worst = 0;
        double medianMax = 0;
        double perTrialMax = 0;
        double plainTrial = 0;
        double countWorst = -1;
        double checkWorst = -1;
        double firstStepWorst = -1;
        double rateMedian1465 = -1;
        bool any = false;
        for (const auto& [name, counters] : m_rows) {
            if (name.rfind("BM_CountSolutions/", 0) == 0) {
                countWorst = std::max(countWorst, value(counters, "worst_us"));
            }
            if (name.rfind("BM_CountSolutionsOpenGrid/", 0) == 0) {
                countWorst = std::max(countWorst, value(counters, "us_per_count"));
            }
            if (name.rfind("BM_FindMistakes/", 0) == 0) {
                checkWorst = std::max(checkWorst, value(counters, "check_worst_us"));
            }
            if (name.rfind("BM_FirstStep/", 0) == 0) {
                firstStepWorst = std::max(firstStepWorst, value(counters, "step_worst_us"));
            }
            if (name.rfind("BM_Rate/top1465", 0) == 0) {
                rateMedian1465 = value(counters, "rate_median_ms");
            }
            if (name.rfind("BM_TypePuzzles/", 0) != 0) {
                continue;
            }
            if (name.find("_plain") != std::string::npos) {
                plainTrial = value(counters, "ns_per_trial");
                continue;  // the yardstick, not the program's own pass
            }
            any = true;
            worst = std::max(worst, value(counters, "worst_pass_us"));
            medianMax = std::max(medianMax, value(counters, "median_pass_us"));
            perTrialMax = std::max(perTrialMax, value(counters, "ns_per_trial"));
        }
        auto floor = m_rows.find("BM_BoardCopyFloor");
        bool passes = any && floor != m_rows.end();
        if (!passes && countWorst < 0 && checkWorst < 0 && firstStepWorst < 0) {
            return;
        }
        std::printf("\ninformation\n");
        if (passes) {
            double copyPair = value(floor->second, "ns_per_copy_pair");
            show("worst pass", worst / 1e3, "ms");
            show("median pass (worst collection)", medianMax / 1e3, "ms");
            show("ns_per_trial / ns_per_copy_pair", perTrialMax / copyPair, "x");
            auto top95 = m_rows.find("BM_TypePuzzles/top95");
            if (plainTrial > 0 && top95 != m_rows.end()) {
                show("tuned trial / plain trial (top95)",
                     value(top95->second, "ns_per_trial") / plainTrial, "x");
            }
        }
        if (countWorst >= 0) {
            show("worst solution count", countWorst / 1e3, "ms");
        }
        if (checkWorst >= 0) {
            show("worst check (a given wrong or gone)", checkWorst / 1e3, "ms");
        }
        if (firstStepWorst >= 0) {
            show("worst first step (step finder)", firstStepWorst / 1e3, "ms");
        }
        if (rateMedian1465 >= 0) {
            show("median rating, top1465", rateMedian1465, "ms");
        }
    }

private:
    static double value(const benchmark::UserCounters& counters, const char* key) {
        auto it = counters.find(key);
        return it == counters.end() ? 0 : it->second.value;
    }

    void printRow(const std::string& name, const benchmark::UserCounters& counters) {
        if (counters.count("passes")) {
            if (!m_header) {
                std::printf("%-26s %7s %9s %8s %8s %8s %9s %8s %10s\n", "benchmark", "passes",
                            "trials", "med_us", "p99_us", "worst_us", "ns/trial", "finished",
                            "max_trials");
                m_header = true;
            }
            std::printf("%-26s %7.0f %9.0f %8.1f %8.1f %8.1f %9.1f %8.0f %10.0f\n", name.c_str(),
                        value(counters, "passes"), value(counters, "trials"),
                        value(counters, "median_pass_us"), value(counters, "p99_pass_us"),
                        value(counters, "worst_pass_us"), value(counters, "ns_per_trial"),
                        value(counters, "finished"), value(counters, "max_pass_trials"));
        } else if (counters.count("median_us")) {
            std::printf("%-26s %7.0f puzzles, %7.0f unique, median %8.1f us, worst %8.1f us\n",
                        name.c_str(), value(counters, "puzzles"), value(counters, "unique"),
                        value(counters, "median_us"), value(counters, "worst_us"));
        } else if (counters.count("check_median_us")) {
            std::printf(
                "%-26s %7.0f puzzles, %4.0f none %4.0f one %4.0f many, median %8.1f us, "
                "worst %8.1f us\n",
                name.c_str(), value(counters, "puzzles"), value(counters, "check_none"),
                value(counters, "check_one"), value(counters, "check_many"),
                value(counters, "check_median_us"), value(counters, "check_worst_us"));
        } else if (counters.count("step_median_us")) {
            std::printf(
                "%-26s %7.0f positions, first step median %8.1f us, p99 %8.1f us, worst "
                "%8.1f us\n",
                name.c_str(), value(counters, "positions"), value(counters, "step_median_us"),
                value(counters, "step_p99_us"), value(counters, "step_worst_us"));
        } else if (counters.count("rate_median_ms")) {
            std::printf(
                "%-26s %7.0f puzzles, rating median %7.2f ms, worst %8.2f ms; easy %.0f "
                "medium %.0f hard %.0f unfair %.0f extreme %.0f stuck %.0f; %.0f without "
                "look-ahead\n",
                name.c_str(), value(counters, "puzzles"), value(counters, "rate_median_ms"),
                value(counters, "rate_worst_ms"), value(counters, "level_easy"),
                value(counters, "level_medium"), value(counters, "level_hard"),
                value(counters, "level_unfair"), value(counters, "level_extreme"),
                value(counters, "stuck"), value(counters, "without_look_ahead"));
        } else if (counters.count("make_median_ms")) {
            std::printf(
                "%-26s %7.0f seeds, new puzzle median %8.2f ms, p95 %8.2f ms, worst %8.2f ms, "
                "%.0f tries at the median\n",
                name.c_str(), value(counters, "puzzles"), value(counters, "make_median_ms"),
                value(counters, "make_p95_ms"), value(counters, "make_worst_ms"),
                value(counters, "tries_median"));
        } else if (counters.count("median_ms")) {
            std::printf("%-26s %7.0f puzzles, median %8.1f ms, worst %8.1f ms\n", name.c_str(),
                        value(counters, "puzzles"), value(counters, "median_ms"),
                        value(counters, "worst_ms"));
        } else if (counters.count("us_per_count")) {
            std::printf("%-26s %s %.1f\n", name.c_str(), "us_per_count",
                        value(counters, "us_per_count"));
        } else if (counters.count("ns_per_copy_pair")) {
            std::printf("%-26s %s %.1f\n", name.c_str(), "ns_per_copy_pair",
                        value(counters, "ns_per_copy_pair"));
        } else if (counters.count("ns_per_trial") || counters.empty()) {
            std::printf("%-26s %s %.1f\n", name.c_str(), "ns_per_trial",
                        value(counters, "ns_per_trial"));
        } else {
            // Any other benchmark: each of its counters.
            std::printf("%-26s", name.c_str());
            for (const auto& [key, counter] : counters) {
                std::printf(" %s %.1f", key.c_str(), counter.value);
            }
            std::printf("\n");
        }
        std::fflush(stdout);
    }

    static void show(const char* what, double got, const char* unit) {
        std::printf("  %-34s %8.3f %s\n", what, got, unit);
    }

    std::map<std::string, benchmark::UserCounters> m_rows;
    bool m_header = false;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    ShortTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return 0;
}
