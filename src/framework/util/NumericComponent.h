#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/Game.h"

namespace Drom {

/// Numbers by id that announce their changes.
class NumericComponent final : public Entity, public IAwake<>, public IDestroy {
public:
    std::map<int, float> NumericDic;
    std::map<int, float> OriNumericDic;

    /// 0 for an id that was never set.
    float Get(int numericType) const;
    /// Publishes `NumericChange`, unless the value is all but the same.
    void Set(int numericType, float value);
    void SetValueWithoutBroadCast(int numericType, float value) { NumericDic[numericType] = value; }
};

/// Watches the numbers of one id.
struct INumericWatcher : Registered {
    virtual int NumericType() const = 0;
    virtual void Run(NumericComponent& component, float value) = 0;
};

class NumericWatcherComponent final : public Entity, public IAwake<>, public ILoad {
public:
    static inline Weak<NumericWatcherComponent> Instance;

    void Load();
    void Run(NumericComponent& component, int numericType, float value) const;

private:
    std::vector<std::shared_ptr<INumericWatcher>> watchers_;
};

void RegisterNumerics(TypeList& types);

}  // namespace Drom

namespace Kivo::Events {

struct NumericChange {
    Ref<Drom::NumericComponent> NumericComponent;
    int NumericType = 0;
    float Result = 0;
};

}  // namespace Kivo::Events
