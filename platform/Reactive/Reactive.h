#pragma once
// The whole reactive layer in one include.
#include "platform/Reactive/EventStream.h"
#include "platform/Reactive/EveryUpdate.h"
#include "platform/Reactive/IObservable.h"
#include "platform/Reactive/NotifyingList.h"
#include "platform/Reactive/Observable.h"
#include "platform/Reactive/ObservableMap.h"
#include "platform/Reactive/ReactiveValue.h"
#include "platform/Reactive/Subscription.h"
#include "platform/Reactive/SubscriptionBag.h"
