#pragma once

/// A component declares, by deriving from these, which hooks it accepts. A hook without its marker does not compile.
namespace Drom {

/// Names the creation arguments: `IAwake<>`, `IAwake<float>`, `IAwake<int, bool>`.
template <class... Args>
struct IAwake {};

struct IUpdate {};
struct ILateUpdate {};
struct ILoad {};
struct IDestroy {};
struct IDeserialize {};
struct IAddComponent {};
struct IGetComponent {};

/// The entity is stored with its parent.
struct ISerializeToEntity {};

}  // namespace Drom
