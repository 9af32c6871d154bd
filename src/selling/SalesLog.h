#pragma once
#include <deque>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

// What the arrival points and the sales stand's customers bought: the latest sales and running totals, for
// the console.
struct SaleRecord {
    double time = 0;  // game time
    std::string name;
    bool critical = false;
    int amount = 0;  // dollars, equal to the experience paid
    bool gold = false;
    bool customer = false;  // a customer's order at the sales stand (critical rate)
    int quantity = 1;       // breads in the sale
    // The player's experience state around the sale's experience payment.
    float levelBefore = 0, levelAfter = 0;
    double expBefore = 0, expAfter = 0;
};

class SalesLog {
  public:
    static constexpr size_t kKept = 200;
    static SalesLog& Get();

    void Add(SaleRecord sale);
    void AddGold();
    void Clear();
    const std::deque<SaleRecord>& sales() const { return sales_; }
    long long count() const { return count_; }
    long long dollars() const { return dollars_; }
    long long exp() const { return exp_; }
    long long gold() const { return gold_; }
    nlohmann::json ToJson() const;

  private:
    std::deque<SaleRecord> sales_;
    long long count_ = 0, dollars_ = 0, exp_ = 0, gold_ = 0;
    struct ByBread {
        long long count = 0, dollars = 0;
    };
    std::map<std::string, ByBread> byBread_;
};
