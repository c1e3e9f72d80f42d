#include "app/window/held_buttons.h"

const char* HeldArrowButtonScript()
{
    // After a pause the command goes again at a steady pace, by the same
    // navigation a click makes; once it has repeated, the click that ends
    // the press is not sent as well. A press let go beside its button ends
    // with no click, so only the click of that same press is held back. A
    // command's link is never dragged: moved off while held it began a
    // drag whose end, on a busy machine, could miss the release and take
    // the next press instead.
    return R"((function() {
  var firstDelay = 400, every = 80;
  var timer = null, repeated = false;
  function stop() { if (timer !== null) { clearTimeout(timer); clearInterval(timer); timer = null; } }
  document.addEventListener('mousedown', function(event) {
    if (event.button !== 0 || !event.target.closest) return;
    repeated = false;
    var button = event.target.closest('a.button.up, a.button.down, a.button.left, a.button.right');
    var command = button ? button.getAttribute('href') || '' : '';
    if (command.toLowerCase().indexOf('app:') !== 0) return;
    stop();
    timer = setTimeout(function() {
      timer = setInterval(function() { repeated = true; window.location.href = command; }, every);
    }, firstDelay);
  }, true);
  document.addEventListener('mouseup', function() {
    stop();
    if (repeated) setTimeout(function() { repeated = false; }, 0);
  }, true);
  document.addEventListener('dragstart', function(event) {
    stop();
    var link = event.target.closest ? event.target.closest('a') : null;
    if (link && (link.getAttribute('href') || '').toLowerCase().indexOf('app:') === 0) event.preventDefault();
  }, true);
  window.addEventListener('blur', stop);
  document.addEventListener('click', function(event) {
    if (repeated) { event.preventDefault(); event.stopPropagation(); repeated = false; }
  }, true);
})();)";
}
