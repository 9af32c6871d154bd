/*
 * Keeps one program-wide record of sales: a queue of the latest ones and running totals, which
 * ToJson joins into one object. The totals also cover sales already dropped from the queue.
 */
#include "selling/SalesLog.h"

#include <nlohmann/json.hpp>

SalesLog& SalesLog::Get() {
    static SalesLog log;
    return log;
}

void SalesLog::Add(SaleRecord sale) {
    ++count_;
    dollars_ += sale.amount;
    exp_ += sale.amount;
    // The first sale of a bread creates its entry, starting at zero.
    auto& b = byBread_[sale.name];
    ++b.count;
    b.dollars += sale.amount;
    // Moved last, since the lines above still read the name and amount.
    sales_.push_back(std::move(sale));
    while (sales_.size() > kKept) sales_.pop_front();
}

// Counted apart from Add, which stores a sale's gold flag but leaves this total alone.
void SalesLog::AddGold() {
    ++gold_;
}

void SalesLog::Clear() {
    *this = SalesLog();
}

nlohmann::json SalesLog::ToJson() const {
    nlohmann::json recent = nlohmann::json::array();
    for (const SaleRecord& s : sales_) {
        recent.push_back({{"time", s.time},
                          {"name", s.name},
                          {"isCrt", s.critical},
                          {"amount", s.amount},
                          {"gold", s.gold},
                          {"customer", s.customer},
                          {"quantity", s.quantity},
                          {"levelBefore", s.levelBefore},
                          {"expBefore", s.expBefore},
                          {"levelAfter", s.levelAfter},
                          {"expAfter", s.expAfter}});
    }
    nlohmann::json by = nlohmann::json::object();
    for (const auto& [name, b] : byBread_) by[name] = {{"count", b.count}, {"dollars", b.dollars}};
    return {{"recent", recent},
            {"totals",
             {{"count", count_}, {"dollars", dollars_}, {"exp", exp_}, {"gold", gold_}, {"byBread", by}}}};
}
