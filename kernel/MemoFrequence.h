#pragma once
// A value of a mode that depends on the frequency alone (its ground-reflection losses, an
// antenna gain at its elevation), kept for the frequencies asked for: the searches of the
// path and reliability studies ask for the same grid frequencies at every hour and probability.

#include <functional>
#include <memory>

namespace kernel {

class MemoFrequence {
public:
    explicit MemoFrequence(std::function<double(double f_mhz)> calcul);
    ~MemoFrequence();

    MemoFrequence(const MemoFrequence&) = delete;
    MemoFrequence& operator=(const MemoFrequence&) = delete;

    // calcul(f), computed the first time f (to the last bit) is asked for.
    double operator()(double f_mhz) const;

    // The same as a function that shares this memo.
    static std::function<double(double)> partage(std::function<double(double f_mhz)> calcul);

private:
    struct Case;
    std::function<double(double)> calcul_;
    std::unique_ptr<Case[]> cases_;
};

}  // namespace kernel
