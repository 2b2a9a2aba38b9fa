// Runs at the start of skyacre.js on the page and in each of its workers. libsodium draws its
// randomness through Module.getRandomValue, which it sets up only on the thread that started it;
// the game's workers seal files too.
Module['getRandomValue'] = function () {
  const word = new Uint32Array(1);
  crypto.getRandomValues(word);
  return word[0] >>> 0;
};
