/*
 * Lets the engine call Java plug-ins by method name, and lets them post messages back. Bind reads
 * a static field and wraps its object in a JavaObject, which lists the public methods once through
 * reflection. Each later call opens a JavaScope, picks the overload that fits the arguments best
 * and runs it through Method.invoke, so arguments and answers travel as Java objects. In the other
 * direction, the JniBridge constructor registers PostMessage as a native method of
 * orvane.PluginHost.
 */
#include "orvane/platform/jni/jni_bridge.h"

#include <algorithm>
#include <string>
#include <vector>

#include "orvane/base/text/format.h"
#include "orvane/engine/host/log.h"
#include "orvane/engine/plugin/plugins.h"
#include "orvane/platform/jni/java_scope.h"

namespace Orvane {
namespace {

using Detail::JavaScope;
using Detail::ReadJavaText;

constexpr auto givesText = "()Ljava/lang/String;";

// Java calls this, and a C++ exception must not unwind into Java's frames, so all the work is done
// under Log::Guarded. A null part is read as empty text.
void JNICALL PostMessage(JNIEnv* env, jclass, jstring objectName, jstring method, jstring text) {
    Log::Guarded("A message from the plug-in", [&] {
        const auto read = [env](jstring part) { return ReadJavaText(*env, part).value_or(""); };
        Plugins::PostMessage(read(objectName), read(method), read(text));
    });
}

/// One public method, as far as choosing it goes.
struct JavaMethod {
    std::string name;
    std::vector<std::string> parameterTypes;
    /// Among the object's reflected methods.
    jsize index;

    /// -1 when the arguments do not fit; otherwise the higher, the more exactly they do.
    int Fit(PluginArguments arguments) const {
        if (arguments.size() != parameterTypes.size()) return -1;
        int exact = 0;
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const auto& type = parameterTypes[i];
            if (std::holds_alternative<PluginText>(arguments[i])
                    ? type == "java.lang.String"
                    : type == "java.lang.Integer" || type == "int") {
                ++exact;
            } else if (type != "java.lang.Object") {
                return -1;
            }
        }
        return exact;
    }
};

// Holds global references, which outlast the scope they were made in and may be used from any
// thread. Copying is off because two owners would delete the same references.
class JavaObject : public PluginObject {
public:
    JavaObject(JavaVM& machine, const JavaScope& java, jobject object, std::string_view className)
        : machine_(machine), className_(className) {
        auto& env = java.env();
        // Asks the object's own class, not the field's declared type; getMethods lists public
        // methods, inherited ones included.
        const auto reflected = java.Call<jobjectArray>(env.GetObjectClass(object), "getMethods",
                                                       "()[Ljava/lang/reflect/Method;");
        for (jsize i = 0; i < env.GetArrayLength(reflected); ++i) Describe(reflected, i);
        object_ = env.NewGlobalRef(object);
        reflected_ = static_cast<jobjectArray>(env.NewGlobalRef(reflected));
    }
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    ~JavaObject() override {
        Log::Guarded(className_, [this] {
            // The last owner may let go on a thread that Java does not know, so the destructor
            // opens a scope of its own. That can throw, which a destructor must not let out.
            const JavaScope java(machine_, className_);
            java.env().DeleteGlobalRef(object_);
            java.env().DeleteGlobalRef(reflected_);
        });
    }

    void Call(std::string_view method, PluginArguments arguments) override {
        // The temporary scope lives until the end of this statement, and so throughout the call.
        Invoke(Enter(method), method, arguments);
    }

    bool CallForFlag(std::string_view method, PluginArguments arguments) override {
        const auto java = Enter(method);
        const auto result = Invoke(java, method, arguments);
        // A null answer, which a void method also gives, is refused here. A primitive boolean
        // arrives as a Boolean, because Method.invoke boxes it.
        if (!result || !java.env().IsInstanceOf(result, java.FindClass("java.lang.Boolean"))) {
            java.Raise("the answer is no boolean");
        }
        const auto unbox = java.MethodOf(result, "booleanValue", "()Z");
        return java.Checked(java.env().CallBooleanMethod(result, unbox));
    }

    PluginText CallForText(std::string_view method, PluginArguments arguments) override {
        const auto java = Enter(method);
        const auto result = Invoke(java, method, arguments);
        // Null passes, and comes out as an absent text.
        if (result && !java.env().IsInstanceOf(result, java.FindClass("java.lang.String"))) {
            java.Raise("the answer is no text");
        }
        return ReadJavaText(java.env(), result);
    }

private:
    JavaScope Enter(std::string_view method) const {
        // The scope can be neither copied nor moved, so it is built directly in the caller's
        // variable. Its subject, such as `pkg.Type.method`, begins the message of any error raised
        // in it.
        return {machine_, Format("{0}.{1}", className_, method)};
    }

    void Describe(jobjectArray reflected, jsize index) {
        // A scope for each method frees its local references before the next one. In the caller's
        // scope they would pile up with the number of methods.
        const JavaScope java(machine_, className_);
        auto& env = java.env();
        const auto nameOf = [&](jobject named) {
            return ReadJavaText(env, java.Call(named, "getName", givesText)).value_or("");
        };
        const auto method = env.GetObjectArrayElement(reflected, index);
        const auto types =
            java.Call<jobjectArray>(method, "getParameterTypes", "()[Ljava/lang/Class;");

        // `index` is the method's place in the reflected array, where Invoke looks it up again.
        auto& described = methods_.emplace_back(JavaMethod{nameOf(method), {}, index});
        for (jsize i = 0; i < env.GetArrayLength(types); ++i) {
            described.parameterTypes.push_back(nameOf(env.GetObjectArrayElement(types, i)));
        }
    }

    jobject Invoke(const JavaScope& java, std::string_view name, PluginArguments arguments) const {
        const auto fit = [&](const JavaMethod& method) {
            return method.name == name ? method.Fit(arguments) : -1;
        };
        // Among equal fits the first one listed wins. The test below is for less than 0, since 0
        // is still a fit.
        const auto best = std::ranges::max_element(methods_, {}, fit);
        if (best == methods_.end() || fit(*best) < 0) {
            java.Raise(Format("no such public method takes these {0} arguments", arguments.size()));
        }

        auto& env = java.env();
        const auto count = static_cast<jsize>(arguments.size());
        // Method.invoke takes its arguments as an Object array and unboxes an Integer itself where
        // the parameter is an int.
        const auto boxed =
            java.Checked(env.NewObjectArray(count, java.FindClass("java.lang.Object"), nullptr));
        for (jsize i = 0; i < count; ++i) {
            env.SetObjectArrayElement(boxed, i, java.ToJava(arguments[i]));
        }
        return java.Call(java.Checked(env.GetObjectArrayElement(reflected_, best->index)), "invoke",
                         "(Ljava/lang/Object;[Ljava/lang/Object;)Ljava/lang/Object;", object_,
                         boxed);
    }

    JavaVM& machine_;
    std::string className_;
    std::vector<JavaMethod> methods_;
    jobject object_ = nullptr;
    jobjectArray reflected_ = nullptr;
};

}  // namespace

JniBridge::JniBridge(JavaVM& machine) : machine_(machine) {
    const JavaScope java(machine, "orvane.PluginHost");
    // The JDK's header declares these fields as plain `char*`, which a string literal does not
    // convert to, hence the arrays.
    char name[] = "postMessage";
    char signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    const JNINativeMethod native{name, signature, reinterpret_cast<void*>(&PostMessage)};
    java.Checked(java.env().RegisterNatives(java.FindClass("orvane.PluginHost"), &native, 1));
}

std::unique_ptr<PluginObject> JniBridge::Bind(std::string_view className, std::string_view field) {
    const JavaScope java(machine_, Format("{0}.{1}", className, field));
    // Through reflection, because the field may be declared with any type.
    const auto holder =
        java.Call(java.FindClass(className), "getField",
                  "(Ljava/lang/String;)Ljava/lang/reflect/Field;", java.ToJava(std::string(field)));
    // A static field is read with a null object. For an instance field Java throws instead, which
    // surfaces as a PluginError.
    const auto object =
        java.Call(holder, "get", "(Ljava/lang/Object;)Ljava/lang/Object;", jobject());
    if (!object) java.Raise("the field is null");
    return std::make_unique<JavaObject>(machine_, java, object, className);
}

}  // namespace Orvane
