<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=360">
<title>korvane</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="side">
<div class="hero">
<div class="logo">korv<b>a</b>ne</div>
<p>Simulateur de tuning · Virtual tuning</p>
</div>
<p class="lead">Essayez des jantes, des freins, un rabaissement et des accessoires sur la photo de votre voiture.</p>
<p class="lead" lang="en">Try rims, brakes, lowering and accessories on a photo of your own car.</p>
<div class="languages">
<a class="button primary" href="app:french">Français<small>Continuer en français</small></a>
<a class="button" href="app:english" lang="en">English<small>Continue in English</small></a>
</div>
<p class="hint">Choisissez votre langue pour commencer.<br><span lang="en">Choose your language to begin.</span></p>
</body>
</html>
