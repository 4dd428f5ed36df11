/*
 * Carries a thread into Java and back out. A scope attaches the thread if it must and opens a
 * frame for local references; its destructor undoes both in reverse order. Calls made within it
 * pass their results through Checked, which turns a pending Java exception into a PluginError by
 * way of RaisePending and Raise. Scopes may nest on one thread: an inner one finds the thread
 * attached and leaves it so.
 */
#include "orvane/platform/jni/java_scope.h"

#include "orvane/base/text/format.h"
#include "orvane/base/text/strings.h"
#include "orvane/base/text/utf8.h"

namespace Orvane::Detail {
namespace {

constexpr jint localReferences = 128;

/// Android's header asks for a `JNIEnv**` here, and the JDK's for a `void**`.
template <class Env>
jint Attach(JavaVM& machine, jint (JavaVM::*attach)(Env**, void*), JNIEnv*& env) {
    // Env is deduced from the header's own declaration of AttachCurrentThread, so the cast fits
    // either one.
    return (machine.*attach)(reinterpret_cast<Env**>(&env), nullptr);
}

}  // namespace

PluginText ReadJavaText(JNIEnv& env, jobject text) {
    if (!text) return std::nullopt;
    const auto string = static_cast<jstring>(text);
    // The length counts UTF-16 units, not characters, and GetStringRegion copies them, so there is
    // nothing to release.
    std::u16string units(env.GetStringLength(string), u'\0');
    env.GetStringRegion(string, 0, static_cast<jsize>(units.size()),
                        reinterpret_cast<jchar*>(units.data()));
    return Utf8::FromUnits(units);
}

JavaScope::JavaScope(JavaVM& machine, std::string subject)
    : machine_(machine), subject_(std::move(subject)) {
    if (machine.GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6) != JNI_OK) {
        hasAttached_ = Attach(machine, &JavaVM::AttachCurrentThread, env_) == JNI_OK;
        if (!hasAttached_) Raise("this thread cannot enter Java");
    }
    if (env_->PushLocalFrame(localReferences) != JNI_OK) {
        env_->ExceptionClear();
        // A constructor that throws gets no destructor call, so the thread is detached here.
        if (hasAttached_) machine_.DetachCurrentThread();
        Raise("Java is out of memory");
    }
}

JavaScope::~JavaScope() {
    // The frame goes first, since `env_` is of no use once the thread is detached.
    env_->PopLocalFrame(nullptr);
    if (hasAttached_) machine_.DetachCurrentThread();
}

jclass JavaScope::FindClass(std::string_view name) const {
    // JNI wants slashes: java.lang.Integer is looked up as java/lang/Integer.
    return Checked(env_->FindClass(Strings::Replace(name, ".", "/").c_str()));
}

jobject JavaScope::ToJava(const PluginArgument& argument) const {
    if (const auto* number = std::get_if<std::int32_t>(&argument)) {
        const auto type = FindClass("java.lang.Integer");
        const auto box =
            Checked(env_->GetStaticMethodID(type, "valueOf", "(I)Ljava/lang/Integer;"));
        return Checked(env_->CallStaticObjectMethod(type, box, *number));
    }
    const auto& text = std::get<PluginText>(argument);
    // Only an absent text becomes null; an empty one becomes an empty Java string.
    if (!text) return nullptr;
    const auto units = Utf8::ToUnits(*text);
    return Checked(env_->NewString(reinterpret_cast<const jchar*>(units.data()),
                                   static_cast<jsize>(units.size())));
}

jmethodID JavaScope::MethodOf(jobject object, const char* method, const char* signature) const {
    const auto type = env_->GetObjectClass(object);
    const auto id = env_->GetMethodID(type, method, signature);
    // Allowed even while an exception is pending, so the reference is freed before Checked can
    // throw.
    env_->DeleteLocalRef(type);
    return Checked(id);
}

void JavaScope::Raise(std::string_view reason) const {
    throw PluginError(Format("{0}: {1}", subject_, reason));
}

void JavaScope::RaisePending() const {
    jobject error = env_->ExceptionOccurred();
    // Most JNI calls are forbidden while an exception is pending, so it is cleared before the
    // error is asked about itself.
    env_->ExceptionClear();
    // Reflection wraps what the called method threw.
    if (env_->IsInstanceOf(error, FindClass("java.lang.reflect.InvocationTargetException"))) {
        // A wrapper without a cause is reported itself.
        if (const auto cause = Call(error, "getCause", "()Ljava/lang/Throwable;")) error = cause;
    }
    Raise(ReadJavaText(*env_, Call(error, "toString", "()Ljava/lang/String;")).value_or(""));
}

}  // namespace Orvane::Detail
