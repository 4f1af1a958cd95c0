#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace corvana {

// Hooks are the connections through which a lower part of the client calls a step that a part
// above it carries out. Each is named "Owner::member" so that a failure can say which one it
// is, and is of one of two kinds:
//  - Required: the program cannot do without it; the assembly refuses to start while one is
//    empty. Only a library's own tests, which build a part alone, may call an empty one, which
//    then does nothing (and answers a default value).
//  - Many: any number of steps, each added by its own owner and run in the order of adding; no
//    step knows the others.

class HookGroup;
class RequiredHookBase;

// The hook groups whose required hooks must all be filled at one moment of the program (once it
// is built, once the layout's controls are wired). A group joins the check it is built with, so
// no list of groups can leave one out. The check outlives the groups that join it.
class HookCheck {
public:
    HookCheck() = default;
    HookCheck(const HookCheck&) = delete;
    HookCheck& operator=(const HookCheck&) = delete;

    // The names of the empty required hooks of every group, the groups in the order they joined.
    std::vector<std::string> EmptyRequired() const;
    // Throws std::logic_error naming every empty required hook, unless there is none; when is
    // said in the message ("after construction").
    void FailOnEmpty(const char* when) const;

private:
    friend class HookGroup;
    std::vector<const HookGroup*> groups_;
};

// A struct of hooks. Each required hook joins the group it is declared in, so the group can
// name those still empty, and the group joins its check. The hooks point into the group and the
// check to it, so it is neither copied nor moved.
class HookGroup {
public:
    explicit HookGroup(HookCheck& check);
    ~HookGroup();
    HookGroup(const HookGroup&) = delete;
    HookGroup& operator=(const HookGroup&) = delete;

    // The names of the group's required hooks that nothing has filled.
    std::vector<std::string> EmptyRequired() const;

private:
    friend class RequiredHookBase;
    HookCheck& check_;
    std::vector<const RequiredHookBase*> required_;
};

class RequiredHookBase {
public:
    RequiredHookBase(const RequiredHookBase&) = delete;
    RequiredHookBase& operator=(const RequiredHookBase&) = delete;

    const char* Name() const { return name_; }
    virtual bool Filled() const = 0;

protected:
    RequiredHookBase(HookGroup& group, const char* name) : name_(name) {
        group.required_.push_back(this);
    }
    ~RequiredHookBase() = default;

private:
    const char* name_;
};

template <typename Signature> class Required;

template <typename R, typename... A> class Required<R(A...)> final : public RequiredHookBase {
public:
    Required(HookGroup& group, const char* name) : RequiredHookBase(group, name) {}

    template <typename F> Required& operator=(F&& step) {
        step_ = std::forward<F>(step);
        return *this;
    }

    bool Filled() const override { return static_cast<bool>(step_); }

    template <typename... Args> R operator()(Args&&... args) const {
        if (!step_)
            return R();
        return step_(std::forward<Args>(args)...);
    }

private:
    std::function<R(A...)> step_;
};

template <typename Signature> class Many;

template <typename... A> class Many<void(A...)> {
public:
    explicit Many(const char* name) : name_(name) {}
    Many(const Many&) = delete;
    Many& operator=(const Many&) = delete;

    void Add(std::function<void(A...)> step) { steps_.push_back(std::move(step)); }

    const char* Name() const { return name_; }

    // By index and on a copy: a step that adds another leaves the run well defined.
    template <typename... Args> void operator()(const Args&... args) const {
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            const std::function<void(A...)> step = steps_[i];
            step(args...);
        }
    }

private:
    const char* name_;
    std::vector<std::function<void(A...)>> steps_;
};

} // namespace corvana
