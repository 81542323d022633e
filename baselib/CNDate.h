#pragma once
#include <string>

namespace Vantor::Base::CNDate {

// The lunar date of one day and its labels, as the converter fills it in.
struct CNDate {
    std::string cnAnm;   // zodiac animal of the Gregorian year
    std::string cnFtvl;  // lunar festival of the day
    std::string cnFtvs;  // solar festival of the day (keeps the table's leading space)
    int cnIntDay = 0;
    int cnIntMonth = 0;  // a leap month carries the number of the month it repeats
    int cnIntYear = 0;
    std::string cnSolarTerm;
    std::string cnStrDay;
    std::string cnStrMonth;
    std::string cnStrYear;  // stem-branch name of the Gregorian year
};

}  // namespace Vantor::Base::CNDate
