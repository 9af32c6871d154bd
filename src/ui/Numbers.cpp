#include "ui/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "ui/Localization.h"

namespace ui {
namespace {
NumberForm current = NumberForm::Grouped;

// The whole part of `a` (finite, not negative) in decimal digits: exact for every double, so
// amounts past 2^53 keep the digits they have.
std::string Digits(double a) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", std::trunc(a));
    return buf;
}

std::string Grouped(const std::string& d) {
    std::string out;
    const int n = int(d.size());
    for (int i = 0; i < n; ++i) {
        out += d[i];
        if ((n - i - 1) % 3 == 0 && i != n - 1) out += ',';
    }
    return out;
}

// The leading `sig` digits of `d` with `lead` of them before the point, trailing zeros dropped.
std::string Mantissa(const std::string& d, int lead, int sig = 3) {
    std::string head = d.substr(0, lead), tail = d.substr(lead, std::max(0, sig - lead));
    while (!tail.empty() && tail.back() == '0') tail.pop_back();
    return tail.empty() ? head : head + "." + tail;
}

std::string Scientific(const std::string& d) {
    return Mantissa(d, 1) + "e" + std::to_string(d.size() - 1);
}

std::string ShortEnglish(const std::string& d) {
    static const char* const kUnits[] = {"K", "M", "B", "T", "Qa", "Qi", "Sx", "Sp", "Oc", "No", "Dc"};
    const int n = int(d.size());
    if (n <= 3) return d;
    const int g = (n - 1) / 3;
    if (g > int(std::size(kUnits))) return Scientific(d);
    return Mantissa(d, n - 3 * g) + kUnits[g - 1];
}

// Four-digit groups. Three significant digits as in English, written with one decimal where that
// says it ("1.2억") and as two groups where it would take two ("3조 4,500억"); a leading count of
// three or four digits stands alone ("123만").
std::string ShortKorean(const std::string& d) {
    static const char* const kUnits[] = {"만", "억", "조", "경", "해", "자",
                                         "양", "구", "간", "정", "재", "극"};
    const int n = int(d.size());
    if (n <= 4) return Grouped(d);
    const int g = (n - 1) / 4;
    if (g > int(std::size(kUnits))) return Scientific(d);
    const int lead = n - 4 * g;
    const std::string unit = kUnits[g - 1];
    if (lead >= 3) return Grouped(d.substr(0, lead)) + unit;
    if (lead == 2 || d[2] == '0') return Mantissa(d, lead) + unit;
    // 3조 4,500억: the next group's two leading digits, in hundreds of the unit below.
    const int next = (d[1] - '0') * 1000 + (d[2] - '0') * 100;
    const std::string below = g >= 2 ? kUnits[g - 2] : "";
    return d.substr(0, 1) + unit + " " + Grouped(std::to_string(next)) + below;
}
}  // namespace

std::string FormatAmount(double v, NumberForm form, bool korean) {
    if (!std::isfinite(v)) return "—";
    const std::string d = Digits(std::fabs(v));
    const std::string sign = v < 0 && d != "0" ? "-" : "";
    if (std::fabs(v) >= 1e21) return sign + Scientific(d);
    switch (form) {
        case NumberForm::Short:
            return sign + (korean ? ShortKorean(d) : ShortEnglish(d));
        case NumberForm::Scientific:
            return sign + (d.size() <= 3 ? d : Scientific(d));
        case NumberForm::Grouped:
            break;
    }
    return sign + Grouped(d);
}

NumberForm CurrentNumberForm() {
    return current;
}

void SetNumberForm(NumberForm form) {
    current = form;
}

std::string Amount(double v) {
    return FormatAmount(v, current, IsKorean());
}
}  // namespace ui
