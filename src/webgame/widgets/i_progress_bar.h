// What a step asks of the bar that shows its progress.
#pragma once

namespace brimlo {

class IProgressBar {
public:
    virtual ~IProgressBar() = default;

    /// Lets `show` work once more.
    virtual void init() = 0;
    virtual int total() const = 0;
    /// Also sets the value back to 0.
    virtual void setTotal(int total) = 0;
    virtual int value() const = 0;
    virtual void setValue(int value) = 0;
    virtual bool hasDone() const = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool visible() const = 0;
    virtual void setVisible(bool visible) = 0;
};

} // namespace brimlo
