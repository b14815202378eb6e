// The parents' task: a sum that a grown-up solves by pressing the right one of six answers.
#pragma once

#include "privacy/elements/zen_ef.h"

namespace brimlo {

class ZenParentsTask : public ZenEf {
public:
    enum State { ASKING = -1, SOLVED = 1, WRONG = 2, FAILED = 3 };
    enum Version { PRODUCT = 1, DIFFERENCE = 2 };

    static constexpr int ANSWER_BUTTONS = 6;

    ZenParentsTask();

    std::shared_ptr<MovieClip> mc;
    int state = ASKING;
    int result = 0;
    int errorK = 0;
    int errorMax = 2;

    /// 1 or 2 chooses the task; any other value keeps the one in use. A new task is drawn in every case.
    void setVersion(int version);
    void dispose() override;

protected:
    std::optional<consent::Value> elementProperty(std::string_view name) override;
    bool setElementProperty(std::string_view name, const consent::Value& value) override;

private:
    bool complete() const;
    void drawTask();
    void drawProduct();
    void drawDifference();
    void fillAnswers(int lowest, int count, int answer);
    void judge(PointerEvent& event);
    void setField(std::string_view name, const std::string& text) const;

    Version _getTask = PRODUCT;
};

} // namespace brimlo
