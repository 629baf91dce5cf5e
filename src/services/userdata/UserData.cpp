/*
 * Passes typed saves and reads through to the platform's user store. A read first resets the
 * g_return variable of its type and overwrites it only when both a store and a key are there, so a
 * failed read cannot repeat the previous answer.
 */
#include "services/userdata/UserData.h"

#include "platform/base/Log.h"
#include "platform/store/UserStore.h"

namespace QNUSERDATA {

std::string g_returnString;
int g_returnInteger = 0;
float g_returnFloat = 0.0f;
bool g_returnBool = false;

namespace {

// The store, or null after logging that there is none.
platform::UserStore* Store() {
    // The pointer is asked for on each call and not cached, so no caller here holds on to a store
    // between calls.
    platform::UserStore* store = platform::userStore();
    if (!store) platform::log("[Error]User Default is NULL..");
    return store;
}

}  // namespace

void SaveString(const char* key, const char* text) {
    platform::UserStore* store = Store();
    // Only null is refused; an empty text is passed on and saved like any other.
    if (store && key && text) store->setString(key, text);
}

void SaveInteger(const char* key, int value) {
    platform::UserStore* store = Store();
    if (store && key) store->setInt(key, value);
}

void SaveFloat(const char* key, float value) {
    platform::UserStore* store = Store();
    if (store && key) store->setFloat(key, value);
}

void SaveBool(const char* key, bool value) {
    platform::UserStore* store = Store();
    if (store && key) store->setBool(key, value);
}

const char* GetString(const char* key) {
    g_returnString.clear();
    platform::UserStore* store = Store();
    // The store's answer is put into the global first, so the returned pointer depends on
    // g_returnString alone.
    if (store && key) g_returnString = store->getString(key);
    return g_returnString.c_str();
}

int GetInteger(const char* key) {
    g_returnInteger = 0;
    platform::UserStore* store = Store();
    if (store && key) g_returnInteger = store->getInt(key);
    return g_returnInteger;
}

float GetFloat(const char* key) {
    g_returnFloat = 0.0f;
    platform::UserStore* store = Store();
    if (store && key) g_returnFloat = store->getFloat(key);
    return g_returnFloat;
}

bool GetBool(const char* key) {
    g_returnBool = false;
    platform::UserStore* store = Store();
    if (store && key) g_returnBool = store->getBool(key);
    return g_returnBool;
}

}  // namespace QNUSERDATA
