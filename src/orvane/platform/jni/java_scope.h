// Private to the JNI back end.
#pragma once

#include <string>
#include <string_view>

#include <jni.h>

#include "orvane/engine/plugin/plugin_bridge.h"

namespace Orvane::Detail {

/// Through UTF-16: JNI's own "modified UTF-8" garbles NUL and everything beyond the BMP.
PluginText ReadJavaText(JNIEnv& env, jobject text);

/// One visit to Java from the calling thread, which is attached for it if need be. Local references
/// end with the scope, and a Java exception is raised as a PluginError that begins with `subject`.
class JavaScope {
public:
    JavaScope(JavaVM& machine, std::string subject);
    ~JavaScope();
    JavaScope(const JavaScope&) = delete;
    JavaScope& operator=(const JavaScope&) = delete;

    JNIEnv& env() const { return *env_; }

    /// `name` is dotted.
    jclass FindClass(std::string_view name) const;
    jobject ToJava(const PluginArgument& argument) const;

    /// Calls a method that answers an object.
    template <class Result = jobject>
    Result Call(jobject object, const char* method, const char* signature,
                auto... arguments) const {
        const auto id = MethodOf(object, method, signature);
        return static_cast<Result>(Checked(env_->CallObjectMethod(object, id, arguments...)));
    }
    jmethodID MethodOf(jobject object, const char* method, const char* signature) const;

    /// Passes on the result of a JNI call, unless the call left an exception.
    template <class T>
    T Checked(T result) const {
        if (env_->ExceptionCheck()) RaisePending();
        return result;
    }
    [[noreturn]] void Raise(std::string_view reason) const;

private:
    [[noreturn]] void RaisePending() const;

    JavaVM& machine_;
    std::string subject_;
    JNIEnv* env_ = nullptr;
    bool hasAttached_ = false;
};

}  // namespace Orvane::Detail
