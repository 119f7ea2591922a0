#pragma once
#include <string>
#include <vector>

// Every text the measured load shows the user, in one place so that a
// translation finds them all. Core strings: Latin-1; names and paths come
// already made readable (files/FileIO.h, PathAsText).
namespace measurement_text {

// The Z in readouts, the SWR and the load row at a frequency the measurement
// does not cover: the text, and its places filled with the measured range
// from lowHz to highHz, in the unit that suits the highest ("75", "110", "GHz").
extern const char* const kOutsideRange;
std::vector<std::string> RangeOf(double lowHz, double highHz);
std::string OutsideRange(double lowHz, double highHz);

// The question before a typed load replaces the measurement "name".
std::string LeaveToTypeQuestion(const std::string& name);
// The question before a click on the chart makes the clicked impedance the load.
std::string LeaveToPlaceQuestion(const std::string& name);

// An opened schema names a measurement that is not there, or one the reader refuses.
std::string NotFoundAtOpen(const std::string& path);
std::string RefusedAtOpen(const std::string& path, const std::string& reason);

// The sweep over a band that reaches beyond the measurement: how many of its
// frequencies were left out, and the measured range (texts of MHz values).
std::string FrequenciesLeftOut(int leftOut, int total, const std::string& lowestMHz,
                               const std::string& highestMHz);

}  // namespace measurement_text
