// The day lines of the FORESEE/CARPATCLIM join: a CARPATCLIM day and the FORESEE day paired with it, checked and joined.
#pragma once

#include <string>
#include <string_view>

#include "app/shared/BatchTableReading.h"

namespace app {

// Joins one CARPATCLIM day line and one FORESEE day line at a time into a
// model weather day line. The fields and the computed numbers' text are kept
// from line to line, so that a line allocates nothing. The lines handed in
// must stay as they are until the joined line is appended: the fields are
// views into them.
class TWeatherDayJoin {
public:
    // A CARPATCLIM day dated 29 February: the model weather file has no such
    // day, so the join leaves it out.
    static bool IsLeapDay(std::string_view carpatclimLine);

    // Splits the CARPATCLIM day line at blanks and checks what the joined
    // line takes from it: Tmax and Tmin, which give Tday and the vapour
    // pressure deficit, and precipitation and radiation, copied as they stand.
    // A line cut short or a value that is no number is refused naming `place`.
    void TakeCarpatclimDay(std::string_view line, const TTablePlace& place);
    // The same for the FORESEE day paired with it: year, day of year and day
    // length, copied as they stand.
    void TakeForeseeDay(std::string_view line, const TTablePlace& place);
    // Appends the joined line of the two days taken last: the FORESEE year and
    // day; the CARPATCLIM Tmax and Tmin; Tday; the CARPATCLIM precipitation;
    // the vapour pressure deficit; the CARPATCLIM radiation; the FORESEE day
    // length. Temperatures that give no vapour pressure deficit are refused
    // naming the CARPATCLIM day's place.
    void AppendJoinedLine(std::string& out);

private:
    TFieldViews FCarpatclim;
    TFieldViews FForesee;
    TTablePlace FCarpatclimPlace;
    double FTmax = 0;
    double FTmin = 0;
    std::string FNumbers;
};

}  // namespace app
