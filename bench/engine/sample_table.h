#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace velmora::bench {

// One line of a table: a way to probe or strip one file, and the rate of each sample.
struct Row {
    std::string label;
    std::function<void(const std::string&)> run;
    std::vector<double> rates;
};

// Takes rounds samples of every row. A sample runs the row over all paths `passes` times, after
// prepare() (not timed), and counts units_per_pass units per pass. The rows take turns in an
// order that moves by one each round, so that no row always follows the same neighbour and
// drift touches all of them alike.
void TakeSamples(std::vector<Row>& rows, int rounds, const std::vector<std::string>& paths,
                 int passes, double units_per_pass, const std::function<void()>& prepare);

// Prints each row's median rate, the middle half of its samples as a share of that median, and
// its time against the floor (the row at floor_index) as the median over rounds of the
// per-round quotient, so that a slow moment that hits both does not tip the figure.
void PrintRows(const std::vector<Row>& rows, std::size_t floor_index, const char* unit);

// Stops the engine benchmark with a message when a result is not what it must be.
[[noreturn]] void Fail(const std::string& what);

}  // namespace velmora::bench
